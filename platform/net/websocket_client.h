#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/base/core/delegate.h"
#include "platform/base/core/object.h"

namespace Platform {

struct WebSocketOptions {
    /// Begins with ws:// or wss://.
    std::string uri;
    /// Seconds of the system's own time for connecting, and again for closing.
    double timeout = 15;
    /// After so many seconds of silence the server is pinged, and has as long again to answer. 0 for no pings.
    double pingInterval = 0;
    /// A longer incoming message is an error.
    std::size_t maxMessageBytes = 16 << 20;
};

struct WebSocketError {
    std::string reason;
    /// Of the server's answer to the upgrade request; 0 if there was none.
    int status = 0;
    std::string statusText;
};

/// One connection, for the main thread. Notifications come there, on later frames and in order, and the last is either
/// `closed` or `error`. None comes once this object is gone, which may happen inside one. All connections share one
/// thread, which starts with the first and ends with the run.
class WebSocketClient final : public Object {
public:
    struct Listener {
        Action opened;
        Delegate<void(const std::string& text)> textReceived;
        Delegate<void(const std::string& bytes)> binaryReceived;
        Delegate<void(int code, const std::string& message)> closed;
        Delegate<void(const WebSocketError& error)> error;
    };

    /// Starts to connect.
    WebSocketClient(WebSocketOptions options, Listener listener);
    ~WebSocketClient() override { Close(); }

    // What is sent before the connection is open waits for that; after its end it is dropped.
    void SendText(std::string text) { Send(std::move(text), false); }
    void SendBinary(std::string bytes) { Send(std::move(bytes), true); }

    /// Closes in order, after what has been sent. From here on the only notification is `closed`.
    void Close();

private:
    class Session;

    void Send(std::string payload, bool binary);

    Listener m_Listener;
    std::weak_ptr<Session> m_Session;
    bool m_IsClosing = false;
};

}  // namespace Platform
