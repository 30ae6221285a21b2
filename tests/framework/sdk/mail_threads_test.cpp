/*
 * Sends feedback mails to a local SMTP server and checks what arrives, and that nothing arrives
 * when the settings, the password or the encryption are not right. Set() changes MailConfig,
 * MailMgr sends, and the server keeps what it was told in seen(). Sending takes place while the
 * test goes on, so each test waits for a log line or for sentCallback, which is called on success.
 */
#include "framework/sdk/mail/mail_config.h"
#include "framework/sdk/mail/mail_mgr.h"
#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/net/trust.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/servers/peer_servers.h"

namespace Testing {
namespace {

using namespace Torvik;

// Changes just the fields named in the JSON, so a test can fill in the configuration once and then
// vary one setting.
void Set(const Json& settings) {
    FromJsonText(settings.dump(), MailConfig::S());
}

TEST_F(EngineTest, FeedbackReachesTheServerOnlyWithTheRightPassword) {
    const TestCertificate certificate;
    // Set before the first mail, so that the server's certificate can be verified.
    Net::SetCaFile(certificate.file());
    const SmtpServer server(&certificate);
    // A receiver made of blanks counts as missing, so the first mail stops at the check of the
    // settings and the wrong password does not come into play yet.
    Set({{"m_MailSender", SmtpServer::kUser},
         {"m_MailPWD", "not sesame"},
         {"m_MailReceiver", "  "},
         {"m_GmailSmtp", "127.0.0.1"},
         {"m_MailClient", "GMAIL"},
         {"m_SmtpPort", server.port()}});
    int sent = 0;
    MailMgr::S().sentCallback = [&sent] { ++sent; };

    MailMgr::S().SendFeedbackMail("N", "X", "F");
    EXPECT_THAT(m_Log.errors(), testing::ElementsAre("MailConfig info missing."));

    Set({{"m_MailReceiver", "office@example.test"}});
    MailMgr::S().SendFeedbackMail("N", "X", "F");
    ASSERT_TRUE(RunUntil([&] { return m_Log.Has("Mail Error: Login denied"); }));
    // A cancelled completion must not count as sent either.
    MailMgr::S().OnMailSendComplete({.cancelled = true});
    EXPECT_EQ(sent, 0);

    Set({{"m_MailPWD", SmtpServer::kPassword}});
    ReplaceFile(dataFolder() / "log.txt", "ore");
    // The name and text test characters beyond ASCII. The line break in the address must stay text
    // in the body: if it started a header, "x" could become a receiver.
    MailMgr::S().SendFeedbackMail("Jörg", "j@example.test\nBcc: x", "更多矿车", (dataFolder() / "log.txt").native());
    ASSERT_TRUE(RunUntil([&] { return sent == 1; }));
    const Json mail = server.seen().back();
    // Just the sender and the configured receiver; the "Bcc: x" line had no effect.
    EXPECT_EQ(mail["envelope"], Json::array({SmtpServer::kUser, "office@example.test"}));
    EXPECT_EQ(mail["from"][0], "Feedback from Oreloop");
    EXPECT_EQ(mail["subject"], "Feedback from Oreloop");
    EXPECT_EQ(mail["body"], "Name: Jörg\nEmail: j@example.test\nBcc: x\n\nFeedback\n\n更多矿车");
    // The server gives attachments in hex: "ore" is 6f 72 65.
    EXPECT_EQ(mail["files"], Json({{"log.txt", "6f7265"}}));
    // The one error is the denied login; the missing settings were logged under another text.
    EXPECT_EQ(m_Log.Count("Mail Error"), 1);
    EXPECT_FALSE(m_Log.Has("sesame"));
}

// m_EnableSSL is false throughout. The first server has no certificate and offers no STARTTLS, so
// the mail fails; the second has one, and the mail goes out encrypted despite the switch.
TEST_F(EngineTest, FeedbackWithoutTheSslSwitchIsEncryptedAllTheSameOrNotSent) {
    const TestCertificate certificate;
    Net::SetCaFile(certificate.file());
    const SmtpServer plain;
    Set({{"m_MailSender", SmtpServer::kUser},
         {"m_MailPWD", SmtpServer::kPassword},
         {"m_MailReceiver", "office@example.test"},
         {"m_EnableSSL", false},
         {"m_CustomSmtp", "127.0.0.1"},
         {"m_MailClient", "CUSTOM"},
         {"m_SmtpPort", plain.port()}});
    int sent = 0;
    MailMgr::S().sentCallback = [&sent] { ++sent; };

    MailMgr::S().SendFeedbackMail("N", "X", "F");
    ASSERT_TRUE(RunUntil([&] { return m_Log.Has("Mail Error"); }));
    EXPECT_THAT(
        m_Log.errors(),
        testing::ElementsAre("Mail Error: The mail server offers no STARTTLS, and nothing goes to it unencrypted"));
    EXPECT_TRUE(plain.seen().empty());

    const SmtpServer server(&certificate);
    // The port is all that changes, so the different outcome is due to the server.
    Set({{"m_SmtpPort", server.port()}});
    MailMgr::S().SendFeedbackMail("N", "X", "F");
    ASSERT_TRUE(RunUntil([&] { return sent == 1; }));
    // The first entry tells about the connection and the last one is the mail itself.
    EXPECT_EQ(server.seen().front()["tls"], true);
    EXPECT_EQ(server.seen().back()["body"], "Name: N\nEmail: X\n\nFeedback\n\nF");
}

class NoMailConfigTest : public EngineTest {
    void Configure(EngineSetup& setup) override {
        // The test package, in which the mail configuration goes by another name.
        setup.package = m_Folder.path() / "tests.obb";
        // The two names are equally long, so the replacement shifts nothing else in the package.
        ReplaceFile(setup.package, Text::Replace(*ReadFile(TestPackage()), "/MailConfig", "/MailAbsent"));
    }

    TempFolder m_Folder;
};

TEST_F(NoMailConfigTest, NothingIsSent) {
    MailMgr::S().SendFeedbackMail("N", "X", "F");
    // The missing file is logged first; the settings are then empty, and the usual check stops the
    // mail.
    EXPECT_THAT(m_Log.errors(), testing::ElementsAre("Not Find Mail Config File.", "MailConfig info missing."));
}

}  // namespace
}  // namespace Testing
