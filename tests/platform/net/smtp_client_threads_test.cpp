/*
 * Sends mail through an SmtpClient to an SmtpServer on the loopback address, and compares what the
 * server saw with what the sender was told. Start hands the message over; Outcome runs frames
 * until the callback has put a result into m_Results, and Send joins the two into one error text,
 * empty on success. Tests change m_Mail and m_Client between sends, and a change lasts until it is
 * undone. A login and a message add one entry each to the server's record, so a full delivery with
 * an account makes two.
 */
#include "platform/base/crypto.h"
#include "platform/base/files/files.h"
#include "platform/base/time/clock.h"
#include "platform/net/smtp_client.h"
#include "platform/net/trust.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/servers/peer_servers.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::HasSubstr;

class SmtpClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Net::SetCaFile(m_Certificate.file());
    }

    MailTask Start() {
        m_Results.clear();
        return m_Client.SendAsync(m_Mail, [this](const MailResult& result) { m_Results.push_back(result); });
    }

    MailResult Outcome() {
        EXPECT_TRUE(RunUntil([this] { return !m_Results.empty(); }));
        // Three frames more, so that a second report of the same mail would be counted.
        RunFrames(3);
        EXPECT_EQ(m_Results.size(), 1U);
        return m_Results.at(0);
    }

    std::string Send() {
        Start();
        return Outcome().error;
    }

    // Declared in the order of need: the server is given this certificate and the client the
    // server's port.
    TestCertificate m_Certificate;
    SmtpServer m_Server{&m_Certificate};
    SmtpClient m_Client{"127.0.0.1", m_Server.port(), SmtpServer::kUser, SmtpServer::kPassword};
    MailMessage m_Mail{.from = SmtpServer::kUser, .to = "office@example.test", .subject = "Ore"};
    std::vector<MailResult> m_Results;
};

TEST_F(SmtpClientTest, TheServerReadsWhatWasWritten) {
    const TempFolder folder;
    // The s suffix keeps the leading zero byte, at which a plain literal would end. With the line
    // of a single dot, which ends a message in SMTP, the file has 7 + 100,000 bytes.
    const std::string bytes = "\0\xff\r\n.\r\n"s + std::string(100'000, 'x');
    ReplaceFile(folder.path() / "shot 1.png", bytes);
    m_Mail.displayName = "Jörg, \"the\" <miner>";
    m_Mail.subject = "Glück auf! 矿车矿车矿车矿车矿车矿车矿车矿车矿车矿车矿车矿车 =?x?=";
    m_Mail.body = "Grüße\n.\r\n.\r\n矿";
    m_Mail.attachments = {folder.path() / "shot 1.png"};
    // 07:08:09 at two hours ahead of UTC is the 05:08:09+00:00 expected below.
    Clock::Drive(DateTime(2031, 3, 4, 7, 8, 9), TimeSpan::FromHours(2));
    m_FrameRate = 1e6;

    ASSERT_EQ(Send(), "");
    const std::vector<Json> seen = m_Server.seen();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0]["tls"], true);
    EXPECT_EQ(seen[1], Json({{"envelope", Json::array({m_Mail.from, m_Mail.to})},
                             {"from", Json::array({m_Mail.displayName, m_Mail.from})},
                             {"to", m_Mail.to},
                             {"date", "2031-03-04T05:08:09+00:00"},
                             {"subject", m_Mail.subject},
                             {"body", m_Mail.body},
                             {"files", {{"shot 1.png", Crypto::ToHex(bytes)}}}}));
}

TEST_F(SmtpClientTest, ThePasswordGoesOnlyToATrustedServerAndOnlyOverTls) {
    const TestCertificate stranger;
    Net::SetCaFile(stranger.file());
    EXPECT_THAT(Send(), HasSubstr("certificate"));
    EXPECT_TRUE(m_Server.seen().empty());

    // The server would take a login before STARTTLS, too.
    Net::SetCaFile(m_Certificate.file());
    m_Client.enableSsl = false;
    EXPECT_EQ(Send(), "");
    ASSERT_EQ(m_Server.seen().size(), 2U);
    EXPECT_TRUE(m_Server.seen()[0].contains("auth"));
    EXPECT_EQ(m_Server.seen()[0]["tls"], true);

    const SmtpServer plain;
    m_Client.port = plain.port();
    // Turning enableSsl off does not permit a login in the clear: both rounds give the same
    // refusal.
    for (const bool enableSsl : {true, false}) {
        m_Client.enableSsl = enableSsl;
        EXPECT_EQ(Send(), "The mail server offers no STARTTLS, and nothing goes to it unencrypted");
    }
    EXPECT_TRUE(plain.seen().empty());

    // Without an account there is no secret to keep.
    m_Client.userName.clear();
    // With no login there is just one entry, so the envelope is in the first, not the second.
    m_Client.password.clear();
    EXPECT_EQ(Send(), "");
    ASSERT_EQ(plain.seen().size(), 1U);
    EXPECT_EQ(plain.seen()[0]["envelope"], Json::array({m_Mail.from, m_Mail.to}));
}

TEST_F(SmtpClientTest, LineBreaksAndUnreadableFilesAreRefusedBeforeConnecting) {
    for (std::string* text : {&m_Mail.from, &m_Mail.to, &m_Mail.displayName, &m_Mail.subject}) {
        const std::string good = std::exchange(*text, *text + "\r\nBcc: thief@example.test");
        EXPECT_THAT(Send(), HasSubstr("control character"));
        *text = good;
    }
    for (const std::filesystem::path& file : {dataFolder() / "none", dataFolder()}) {
        m_Mail.attachments = {file};
        EXPECT_THAT(Send(), HasSubstr("attachment"));
    }
    EXPECT_TRUE(m_Server.seen().empty());
}

TEST_F(SmtpClientTest, EachFailureIsReportedOnce) {
    m_Mail.to = "spam@example.test";
    EXPECT_NE(Send(), "");
    m_Mail.to = "stall@example.test";
    m_Client.timeout = 1;
    EXPECT_THAT(Send(), HasSubstr("Timeout"));
    // Back to a long wait, so that the next errors are not timeouts.
    m_Client.timeout = 100;
    m_Client.password = "wrong";
    EXPECT_THAT(Send(), HasSubstr("Login denied"));
    m_Server.Stop();
    EXPECT_THAT(Send(), HasSubstr("connect"));
}

TEST_F(SmtpClientTest, AServerThatStallsHoldsUpNeitherCancellingNorQuitting) {
    m_Mail.to = "stall@example.test";
    MailTask task = Start();
    // Two entries mean that the login is through and the message has begun to arrive; the server
    // now withholds its answer.
    ASSERT_TRUE(RunUntil([&] { return m_Server.seen().size() == 2; }));
    task.Cancel();
    EXPECT_TRUE(Outcome().cancelled);

    Start();
    ASSERT_TRUE(RunUntil([&] { return m_Server.seen().size() == 4; }));
    const auto start = std::chrono::steady_clock::now();
    QuitEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // Start emptied the results, so this is about the second mail alone: quitting drops it without
    // a report.
    EXPECT_TRUE(m_Results.empty());
}

}  // namespace
}  // namespace Testing
