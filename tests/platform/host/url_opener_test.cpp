#include "platform/host/url_opener.h"

#include "platform/host/stand_in.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/service_journal.h"

namespace Platform {
namespace {

using UrlOpenerTest = Testing::EngineTest;

TEST_F(UrlOpenerTest, OnlyWebAddressesReachTheBrowserAndNoSecretTheJournal) {
    std::vector<std::string> opened;
    UrlOpener::SetBrowser([&](const std::string& url) { opened.push_back(url); });

    for (const char* url : {"", "file:///etc/passwd", "javascript://x", "--help", "/bin/sh", " https://a.test",
                            "https:", "-x https://a.test", "https://a.test/\nb", "ftp://a.test/?token=secret"}) {
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    }
    const std::string web = "HTTPS://me:secret@a.test/@b;$(c)?token=secret";
    EXPECT_TRUE(UrlOpener::Open(web));
    EXPECT_TRUE(UrlOpener::Open("market://details?id=a.b"));
    EXPECT_TRUE(UrlOpener::Open("itms-apps://a.test/app"));
    StandIns::ApplyScript(R"({"host": {"browser": false}})");
    EXPECT_TRUE(UrlOpener::Open("http://a.test#secret"));

    EXPECT_THAT(opened, testing::ElementsAre(web));
    std::vector<std::string> recorded;
    for (const Json& call : Testing::RecordedCalls("host", "OpenURL")) recorded.push_back(call["url"]);
    EXPECT_THAT(recorded, testing::ElementsAre("HTTPS://a.test/@b;$(c)", "market://details?id=a.b",
                                               "itms-apps://a.test/app", "http://a.test"));
    EXPECT_FALSE(m_Log.Has("secret"));
}

}  // namespace
}  // namespace Platform
