/*
 * Runs a WebSocketClient against a local WebSocketServer and compares both ends of the talk.
 * Connect replaces the client and writes each callback as a line of text into m_Heard, so one list
 * shows content, order and number together; Hear runs the engine until enough lines are there. The
 * server keeps its own list, and some texts and paths are orders to it, such as "close", "drop" or
 * "/silent".
 */
#include "platform/base/crypto.h"
#include "platform/net/trust.h"
#include "platform/net/websocket_client.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/servers/peer_servers.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class WebSocketClientTest : public EngineTest {
protected:
    void Connect(WebSocketOptions options) {
        m_Heard.clear();
        // Copied into each callback, since these outlive Connect. It also checks that they come on
        // the thread that called Connect.
        const auto note = [this, main = std::this_thread::get_id()](std::string what) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            m_Heard.push_back(std::move(what));
        };
        m_Client.emplace(std::move(options),
                         WebSocketClient::Listener{
                             [=] { note("open"); }, [=](const std::string& text) { note("text " + text); },
                             [=](const std::string& bytes) { note("binary " + Crypto::ToHex(bytes)); },
                             [=](int code, const std::string& why) { note(fmt::format("closed {} {}", code, why)); },
                             [=](const WebSocketError& error) {
                                 note(fmt::format("error {} {}: {}", error.status, error.statusText, error.reason));
                             }});
    }

    /// Waits for so many notifications, and a little for one too many.
    const std::vector<std::string>& Hear(std::size_t count) {
        EXPECT_TRUE(RunUntil([&] { return m_Heard.size() >= count; }));
        (void)RunUntil([&] { return m_Heard.size() > count; }, 0.05);
        return m_Heard;
    }

    std::optional<WebSocketClient> m_Client;
    std::vector<std::string> m_Heard;
};

TEST_F(WebSocketClientTest, ExchangesMessagesInOrderWithAndWithoutTls) {
    const TestCertificate certificate;
    Net::SetCaFile(certificate.file());
    // The cast gives both elements one type, without which the list cannot be deduced; the null
    // pointer makes the round without TLS.
    for (const TestCertificate* tls : {&certificate, static_cast<const TestCertificate*>(nullptr)}) {
        const WebSocketServer server(tls);
        Connect({.uri = server.uri("/mine?pit=2")});
        m_Client->SendText("Grüße");
        m_Client->SendBinary("\0\xff"s);
        m_Client->SendText("send 00fe");
        m_Client->SendText("close");
        EXPECT_THAT(Hear(4), ElementsAre("open", "text Grüße", "binary 00fe", "closed 4000 bye"));
        // The binary message gets no answer, so only the server's list shows that 00ff came
        // through: entry 0 is the opening, 1 the first text, 2 the bytes.
        EXPECT_EQ(server.seen().at(0), "open /mine?pit=2");
        EXPECT_EQ(server.seen().at(2), "binary 00ff");
    }
}

TEST_F(WebSocketClientTest, AfterCloseOnlyTheClosingIsHeard) {
    const WebSocketServer server;
    Connect({.uri = server.uri()});
    Hear(1);
    m_Client->SendBinary("a");
    m_Client->SendText("echo");
    m_Client->Close();
    // Sent after Close, so it must be missing from the server's four entries. An answer to "echo"
    // must not be heard any more either.
    m_Client->SendText("late");
    EXPECT_THAT(Hear(2), ElementsAre("open", "closed 1000 "));
    ASSERT_TRUE(RunUntil([&] { return server.seen().size() == 4; }));
    EXPECT_THAT(server.seen(), ElementsAre("open /", "binary 61", "text echo", "closed 1000"));

    Connect({.uri = server.uri("/silent")});
    m_Client->Close();
    // 1006 is the code for a connection that ended without a closing handshake; here not even the
    // opening was answered.
    EXPECT_THAT(Hear(1), ElementsAre(HasSubstr("closed 1006")));
}

TEST_F(WebSocketClientTest, EachFailureIsReportedOnce) {
    WebSocketServer server;
    const auto failure = [&](WebSocketOptions options, const std::string& command = {}) {
        Connect(std::move(options));
        m_Client->SendText(command);
        // With a command the connection opens first, so the failure is the second line: "drop"
        // gives "open", then "error 101". Without one it is the only line.
        const std::size_t count = command.empty() ? 1 : 2;
        EXPECT_EQ(Hear(count).size(), count);
        return m_Heard.at(count - 1);
    };
    EXPECT_THAT(failure({.uri = "http://127.0.0.1/"}), HasSubstr("error 0 : The address"));
    EXPECT_THAT(failure({.uri = server.uri("/a\r\nb: c")}), HasSubstr("error 0 : The address"));
    EXPECT_THAT(failure({.uri = server.uri("/forbidden")}), HasSubstr("error 403 Forbidden"));
    EXPECT_THAT(failure({.uri = server.uri("/silent"), .timeout = 0.2}), HasSubstr("too long"));
    EXPECT_THAT(failure({.uri = server.uri()}, "drop"), HasSubstr("error 101"));
    // The server is asked for 100 against a limit of 99, so one too many is enough.
    EXPECT_THAT(failure({.uri = server.uri(), .maxMessageBytes = 99}, "flood 100"), HasSubstr("limit"));
    EXPECT_THAT(failure({.uri = server.uri(), .pingInterval = 0.1}, "freeze"), HasSubstr("timeout"));
    server.Stop();
    EXPECT_THAT(failure({.uri = server.uri()}), HasSubstr("refused"));

    const TestCertificate unknown;
    const TestCertificate misnamed("DNS:elsewhere.test");
    // With misnamed trusted, only its host name is wrong, while unknown fails for want of trust.
    Net::SetCaFile(misnamed.file());
    for (const TestCertificate* certificate : {&unknown, &misnamed}) {
        const WebSocketServer impostor(certificate);
        EXPECT_THAT(failure({.uri = impostor.uri()}), HasSubstr("certificate verify failed"));
    }
}

TEST_F(WebSocketClientTest, QuittingDoesNotWaitForTheServer) {
    const WebSocketServer server;
    Connect({.uri = server.uri()});
    m_Client->SendText("freeze");
    ASSERT_TRUE(RunUntil([&] { return server.seen().size() == 2; }));
    // Quitting thus meets two hard cases: this client still waits for its opening, and the one
    // dropped below was talking to a server that has frozen.
    const WebSocketClient connecting({.uri = server.uri("/silent")}, {});
    m_Client.reset();

    const auto start = std::chrono::steady_clock::now();
    QuitEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace Testing
