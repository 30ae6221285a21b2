/*
 * Runs WebsocketMgr against a real server inside the test and compares the engine events it sends.
 * SetUp turns each event into a text in m_Events, Take waits for them and empties the list, and
 * Pass lets game time go by for the reconnect timer.
 */
#include "framework/core/config/app_config.h"
#include "framework/core/event/event_system.h"
#include "framework/sdk/websocket/websocket_mgr.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/servers/peer_servers.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using enum EngineEventID;

class WebsocketMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::pair<EngineEventID, std::string> names[] = {
            {OnWebSocketOpen, "open"},     {OnWebSocketClose, "close"},       {OnWebSocketHeart, "heart"},
            {OnWebsocketError, "error"},   {OnWebsocketBinaryRecv, "binary"}, {OnWebSocketReConnect, "reconnect"},
            {OnWebsocketStringMsg, "text"}};
        for (const auto& each : names) {
            // The handler outlives the local array, so it keeps its own copy of the entry.
            EventSystem::S().Register(each.first, [this, each](int, const Args& args) {
                m_Events.push_back(each.second + (args.empty() ? "" : args.ToText()));
            });
        }
        // Game time passes only where a test lets it.
        m_FrameRate = 1e6;
    }

    static WebsocketMgr& mgr() { return WebsocketMgr::S(); }

    // At 100 frames a second a frame is worth 0.01 seconds of game time. At 1e6 even 10000 frames
    // of waiting for the network add only 0.01, so the one-second reconnect cannot fall due
    // unnoticed.
    void Pass(double seconds) {
        m_FrameRate = 100;
        RunSeconds(seconds);
        m_FrameRate = 1e6;
    }

    /// Waits for so many events, and a little for one too many.
    std::vector<std::string> Take(std::size_t count) {
        // With a count of 0 this holds at once, and the call only checks that nothing arrives.
        EXPECT_TRUE(RunUntil([&] { return m_Events.size() >= count; }));
        (void)RunUntil([&] { return m_Events.size() > count; }, 0.1);
        return std::exchange(m_Events, {});
    }

    WebSocketServer m_Server;
    std::vector<std::string> m_Events;
};

TEST_F(WebsocketMgrTest, SendsNumberedMessagesAndAnswersTheHeartbeat) {
    mgr().SendMsg(0, 0, 0, "dropped");
    AppConfig::S().setWebsocketUri(m_Server.uri());
    mgr().Connect();
    mgr().Connect(m_Server.uri("/second"));
    mgr().SendMsg(1, 1, 0x0102, "ab");
    // The message header takes the package past the three-byte length. The refused message uses up
    // no number: the next one is still 2.
    EXPECT_THROW(mgr().SendMsg(1, 1, 1, std::string(0xFFFFFF, 'x')), std::length_error);
    mgr().SendNotify("C1010102", "");
    // Numbers run from 1 to 253 (fd) and then begin again at 1, as seen[253] and seen[254] show.
    for (int i = 3; i <= 254; ++i) mgr().SendMsg("C0000000", "");
    // The server sends back the bytes given in hex. Two bytes are too few for a header and are
    // only logged; a stated length of 9 with three bytes behind it is still delivered as "ore".
    for (const char* text : {"send 0300", "send 03000000", "send 000000096f7265", "hello"}) mgr().SendMsg(text);

    EXPECT_THAT(Take(4), ElementsAre("open[1]", "heart", "binary[ore]", "text[hello]"));
    EXPECT_EQ(m_Log.Count("shorter than its header"), 1);
    ASSERT_TRUE(RunUntil([&] { return m_Server.seen().size() == 260; }));
    const std::vector<Json> seen = m_Server.seen();
    EXPECT_EQ(seen[1], "binary 0000000701210101026162");
    EXPECT_EQ(seen[2], "binary 000000050231010102");
    EXPECT_EQ(seen[253], "binary 00000005fd20000000");
    EXPECT_EQ(seen[254], "binary 000000050120000000");
    EXPECT_EQ(seen[259], "binary 03000000");
}

TEST_F(WebsocketMgrTest, ReconnectsASecondAfterAnErrorButNotAfterAClose) {
    mgr().Connect(m_Server.uri());
    // One byte more than the longest package.
    mgr().SendMsg("flood 16777220");
    EXPECT_THAT(Take(2),
                ElementsAre("open[1]", "error[Status Code from Server: 101 and Message: Switching Protocols]"));
    // 0.9 seconds are too short for the reconnect, and 0.9 + 0.11 = 1.01 are enough.
    Pass(0.9);
    EXPECT_THAT(Take(0), ElementsAre());
    Pass(0.11);
    EXPECT_THAT(Take(1), ElementsAre("open[2]"));

    mgr().SendMsg("close");
    EXPECT_THAT(Take(1), ElementsAre("close"));
    Pass(2);
    EXPECT_THAT(Take(0), ElementsAre());

    m_Server.Stop();
    mgr().SendHeartPkg();
    Pass(1.01);
    EXPECT_THAT(Take(2), ElementsAre("reconnect", "error[]"));
}

TEST_F(WebsocketMgrTest, DestroyCallsOffTheReconnectAndItsNoticeSparesANewConnection) {
    mgr().Connect(m_Server.uri("/forbidden"));
    EXPECT_THAT(Take(1), ElementsAre("error[Status Code from Server: 403 and Message: Forbidden]"));
    // Comes within the second after the error, so the pending reconnect must be dropped.
    mgr().Destroy();
    Pass(2);
    EXPECT_THAT(Take(0), ElementsAre());

    mgr().Connect(m_Server.uri());
    EXPECT_THAT(Take(1), ElementsAre("open[1]"));
    // The old connection's close notice must neither be reported nor harm the new one, so only
    // open[2] is expected. Without a new connection, the last Destroy does report its close.
    mgr().Destroy();
    mgr().Connect();
    EXPECT_THAT(Take(1), ElementsAre("open[2]"));
    mgr().SendMsg("still there");
    EXPECT_THAT(Take(1), ElementsAre("text[still there]"));
    mgr().Destroy();
    EXPECT_THAT(Take(1), ElementsAre("close"));
}

}  // namespace
}  // namespace Testing
