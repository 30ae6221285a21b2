/*
 * Owns the client for one connection at a time and turns its callbacks into events on the global
 * bus. Outgoing commands are encoded as a message, wrapped in a data package and sent as a binary
 * frame; incoming binary frames are unwrapped, and heartbeats among them answered at once. A
 * non-null m_Websocket stands for "connected or connecting", and both connecting and sending test
 * it. Errors and explicit reconnects lead to a delayed Connect, which uses the cached URI.
 */
#include "framework/sdk/websocket/websocket_mgr.h"

#include "framework/core/config/app_config.h"
#include "framework/core/event/event_system.h"
#include "framework/core/time/delayed_call.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/websocket/package_protocol.h"
#include "platform/base/text/format.h"

namespace Torvik {
namespace {

constexpr float kReconnectSeconds = 1;
constexpr double kPingSeconds = 10;
constexpr std::uint32_t kHighestMid = 253;

}  // namespace

void WebsocketMgr::Connect(std::string_view uri) {
    if (m_Websocket) return;
    if (!uri.empty()) m_CacheUri = uri;
    if (m_CacheUri.empty()) m_CacheUri = AppConfig::S().websocketUri();

    CancelReconnect();
    // OnClosed cannot tell which client reports, so a late notice from the old connection would
    // drop the new one.
    m_Closing.reset();
    // The limit admits the largest package that the protocol can state, header included.
    m_Websocket = std::make_unique<WebSocketClient>(
        WebSocketOptions{.uri = m_CacheUri,
                         .pingInterval = kPingSeconds,
                         .maxMessageBytes = PackageProtocol::HEADER_LENGTH + PackageProtocol::kMaxBodyLength},
        WebSocketClient::Listener{.opened = {this, &WebsocketMgr::OnWebSocketOpen},
                                  .textReceived = {this, &WebsocketMgr::OnMessageRecv},
                                  .binaryReceived = {this, &WebsocketMgr::OnBinaryRecv},
                                  .closed = {this, &WebsocketMgr::OnClosed},
                                  .error = {this, &WebsocketMgr::OnError}});
}

void WebsocketMgr::ReConnect() {
    ConnectLater();
    EventSystem::S().Send(EngineEventID::OnWebSocketReConnect);
}

void WebsocketMgr::Destroy() {
    CancelReconnect();
    if (!m_Websocket) return;
    m_Websocket->Close();
    // The client moves aside instead of being destroyed, so that its close notice can still arrive
    // while Connect is already free to start another.
    m_Closing = std::move(m_Websocket);
}

/// Comes before the event that tells of it, so that a listener can call it off.
void WebsocketMgr::ConnectLater() {
    // This also stops a reconnect that is already waiting, so repeated calls restart the wait.
    Destroy();
    m_Reconnect = CustomExtensions::CallWithDelay(Timer::S(), {this, [this] { Connect(); }}, kReconnectSeconds);
}

void WebsocketMgr::CancelReconnect() {
    if (m_Reconnect) m_Reconnect->Stop();
}

// Sending

void WebsocketMgr::SendMsg(std::string msg) {
    if (m_Websocket) m_Websocket->SendText(std::move(msg));
}

void WebsocketMgr::SendMsg(int flag, int mainid, int subid, std::string_view body) {
    if (m_Websocket) SendMessage(&MessageProtocol::encode, {flag, mainid, subid}, body);
}

void WebsocketMgr::SendMsg(std::string_view protoal, std::string_view body) {
    // The connection is tested before the text is parsed, so a malformed command throws only while
    // there is a connection.
    if (m_Websocket) SendMessage(&MessageProtocol::encode, MessageProtocol::ParseCommand(protoal), body);
}

void WebsocketMgr::SendNotify(std::string_view protoal, std::string_view body) {
    if (m_Websocket) SendMessage(&MessageProtocol::encodeNotify, MessageProtocol::ParseCommand(protoal), body);
}

// Callers must have checked m_Websocket, which is used here without a test.
void WebsocketMgr::SendMessage(Encode encode, const MessageProtocol::Command& command, std::string_view body) {
    // The number runs from 1 to 253 and then starts at 1 again, so it fits its byte and is not 0.
    const int mid = static_cast<int>(m_Mid % kHighestMid) + 1;
    const std::string message = encode(mid, command.flag, command.mainid, command.subid, body);
    m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_DATA, message));
    // Comes last, so that a command that fails to encode uses up no number.
    ++m_Mid;
}

void WebsocketMgr::SendHeartPkg() {
    if (!m_Websocket) return ReConnect();
    m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_HEARTBEAT));
    EventSystem::S().Send(EngineEventID::OnWebSocketHeart);
}

// Notifications

void WebsocketMgr::OnWebSocketOpen() {
    // The event carries how often a connection has opened so far, starting with 1.
    EventSystem::S().Send(EngineEventID::OnWebSocketOpen, ++m_ConcentCount);
}

void WebsocketMgr::OnMessageRecv(const std::string& message) {
    EventSystem::S().Send(EngineEventID::OnWebsocketStringMsg, message);
}

void WebsocketMgr::OnBinaryRecv(const std::string& frame) {
    // Tested here because decode would throw for such a frame.
    if (frame.size() < PackageProtocol::HEADER_LENGTH) {
        return Log::w("Dropped a WebSocket frame of {0} bytes, which is shorter than its header", frame.size());
    }
    const Package package = PackageProtocol::decode(frame);
    if (package.type == PackageType::PKG_HEARTBEAT) return SendHeartPkg();
    // Listeners get the body alone, without the package's type.
    EventSystem::S().Send(EngineEventID::OnWebsocketBinaryRecv, package.body);
}

void WebsocketMgr::OnClosed(int /*code*/, const std::string& /*message*/) {
    m_Websocket.reset();
    m_Closing.reset();
    EventSystem::S().Send(EngineEventID::OnWebSocketClose);
}

void WebsocketMgr::OnError(const WebSocketError& error) {
    const std::string reason =
        error.status == 0 ? ""
                          : Format("Status Code from Server: {0} and Message: {1}", error.status, error.statusText);
    // Dropped outright, so that the Destroy within ConnectLater finds no connection to close and
    // only stops a waiting reconnect.
    m_Websocket.reset();
    ConnectLater();
    EventSystem::S().Send(EngineEventID::OnWebsocketError, reason);
}

}  // namespace Torvik
