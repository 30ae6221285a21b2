#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/sdk/websocket/message_protocol.h"
#include "platform/net/websocket_client.h"

namespace Torvik {

/// Keeps one connection to the game's server, and reports what happens on it as the WebSocket events of the global
/// bus. It answers the server's heartbeat, and connects again one second after an error, though not after a close.
class WebsocketMgr final : public TMonoSingleton<WebsocketMgr> {
public:
    static constexpr std::string_view kSingletonName = "WebsocketMgr";

    /// Does nothing while there is a connection. Without a URI it takes the last one, or else AppConfig's.
    void Connect(std::string_view uri = {});
    /// Closes, and connects again after a second.
    void ReConnect();
    /// Closes, and calls off a pending reconnect.
    void Destroy();
    void DestroySocket() { Destroy(); }

    // Without a connection these do nothing. They throw for what the protocols cannot encode, and then send nothing.
    void SendMsg(std::string msg);
    void SendMsg(int flag, int mainid, int subid, std::string_view body);
    /// `protoal` is a command as text, such as "C1010002".
    void SendMsg(std::string_view protoal, std::string_view body);
    void SendNotify(std::string_view protoal, std::string_view body);

    /// Without a connection it reconnects instead.
    void SendHeartPkg();

    void OnDestroy() override { Destroy(); }

private:
    using Encode = decltype(&MessageProtocol::encode);

    void SendMessage(Encode encode, const MessageProtocol::Command& command, std::string_view body);
    void ConnectLater();
    void CancelReconnect();

    void OnWebSocketOpen();
    void OnMessageRecv(const std::string& message);
    void OnBinaryRecv(const std::string& frame);
    void OnClosed(int code, const std::string& message);
    void OnError(const WebSocketError& error);

    std::unique_ptr<WebSocketClient> m_Websocket;
    /// The connection that we have closed. It is kept for its notice of that, but only until there is a new one.
    std::unique_ptr<WebSocketClient> m_Closing;
    Ref<RunningRoutine> m_Reconnect;
    std::uint32_t m_Mid = 0;
    int m_ConcentCount = 0;
    std::string m_CacheUri;
};

}  // namespace Torvik
