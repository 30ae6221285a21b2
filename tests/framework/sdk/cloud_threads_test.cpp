/*
 * Exercises cloud text, uploads, language text and the key-value store against a local HTTP
 * server. Callbacks made by Note write their arguments into one list, and Answer pumps frames
 * until an entry appears, then takes it out. A test therefore sets the server's reply first, sends
 * a request, and collects its answer before sending the next.
 */
#include "framework/core/config/app_config.h"
#include "framework/i18n/auto_translation.h"
#include "framework/i18n/i18_mgr.h"
#include "framework/i18n/td_language.h"
#include "framework/sdk/cloud/cloud_config.h"
#include "framework/sdk/cloud/cloud_mgr.h"
#include "framework/sdk/remote/key_value_store.h"
#include "framework/sdk/sdk_mgr.h"
#include "platform/base/time/clock.h"
#include "platform/base/values/json_fields.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/fixtures/table_files.h"
#include "tests/support/servers/http_server.h"

namespace Testing {
namespace {

using namespace Torvik;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CloudTest : public EngineTest {
protected:
    static void UseCloud(const std::string& url) {
        // The address is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
        FromJsonText(R"({"m_IsCloudLanguage": true, "m_CloudUtl": ")" + url + "\"}", AppConfig::S());
    }

    // Builds a callback that accepts whatever arguments it is given and records them as text: a
    // call with "a" and 7 on Note("text") gives "text[a, 7]". It captures the fixture, which has
    // to outlive the request.
    auto Note(const std::string& what) {
        return [this, what](const auto&... values) { m_Answers.push_back(what + Args{Value(values)...}.ToText()); };
    }

    /// The one answer to the last request.
    std::string Answer() {
        // The limit of 40 lies above the longest scripted delay of 30, so a slow reply still ends
        // in an answer. The three extra frames give a wrong second callback time to show up in the
        // count.
        EXPECT_TRUE(RunUntil([this] { return !m_Answers.empty(); }, 40));
        RunFrames(3);
        EXPECT_EQ(m_Answers.size(), 1U);
        // Emptying the list readies it for the next request. If nothing came, at(0) throws instead
        // of reading past the end.
        return std::exchange(m_Answers, {}).at(0);
    }

    std::string Fetch() {
        // Clearing first lets a caller count the errors of this one fetch.
        m_Log.Clear();
        CloudMgr::S().GetCloudTextRes("config/a.txt", Note("text"), Note("error"));
        return Answer();
    }

    HttpServer m_Server;
    std::vector<std::string> m_Answers;
};

TEST_F(CloudTest, AFetchGivesItsTextOrOneError) {
    UseCloud(m_Server.url());
    // A 204 counts as an error although it is a success status, and a reply that is cut off or too
    // late gives an error without a status. The fetched text keeps its spaces and doubled braces,
    // unlike that of DownLoad.
    const std::pair<HttpServer::Reply, const char*> cases[] = {
        {{.body = "a {{b}}\n"}, "text[a {{b}}\n]"},
        {{.status = 204}, "error[204 >>> ]"},
        {{.status = 404}, "error[404 >>> HTTP 404 Not Found]"},
        {{.status = 500}, "error[500 >>> HTTP 500 Internal Server Error]"},
        {{.body = "cut short", .cutAfter = 3}, "error[]"},
        {{.delay = 30}, "error[]"}};
    for (const auto& [reply, answer] : cases) {
        m_Server.On("/com.meridel.oreloop/config/a.txt", reply);
        EXPECT_EQ(Fetch(), answer);
        EXPECT_EQ(m_Log.errors().size(), answer[0] == 'e' ? 1U : 0U);
    }

    const TestCertificate certificate;
    const HttpServer impostor(certificate);
    m_Server.Stop();
    // A stopped server, one with its own certificate and an empty address all end in a bare error,
    // with no HTTP status in it.
    for (const std::string& url : {m_Server.url(), impostor.url(), std::string()}) {
        UseCloud(url);
        EXPECT_EQ(Fetch(), "error[]");
        EXPECT_THAT(m_Log.errors(), ElementsAre(StartsWith("CloudMgr   :")));
    }
}

TEST_F(CloudTest, ADownloadIsCleanedAndAThrowingCallbackCountsAsAFailure) {
    // Doubled braces are halved before blanks go: three opening braces become two and the closing
    // pair becomes one, while the last two, parted by a space, are no pair yet and both survive.
    // Spaces, tabs and line feeds vanish; the carriage return stays. The 7 is handed back to the
    // callback.
    m_Server.On("/a", {.body = " {{{\"a b\":\r\n1}}\t{ {"});
    CloudMgr::S().DownLoad(m_Server.url("/a"), Note("text"), Note("error"), 7);
    EXPECT_EQ(Answer(), "text[{{\"ab\":\r1}{{, 7]");

    // An exception from the success callback is logged and turned into a call of the error
    // callback, which still receives the caller's 8.
    const auto choke = [](const std::string&, const Value&) { throw std::runtime_error("choked"); };
    CloudMgr::S().DownLoad(m_Server.url("/a"), choke, Note("error"), 8);
    EXPECT_EQ(Answer(), "error[, 8]");
    EXPECT_THAT(m_Log.errors(), ElementsAre("choked"));
}

TEST_F(CloudTest, TheServerAcceptsOnlyAnUploadWhoseSignatureItCanRecompute) {
    const auto upload = [this] {
        CloudMgr::S().Upload("saves/1.json", R"({"ore": "矿"})", Note("stored"), Note("failed"));
        return Answer();
    };
    // With no endpoint configured the upload fails and says so in the log.
    EXPECT_EQ(upload(), "failed[]");
    EXPECT_TRUE(m_Log.Has("No upload endpoint"));

    // The server checks the signature against this key. Key and body both hold non-ASCII letters,
    // so the two sides must agree on their bytes.
    m_Server.On("*", {.signedWith = "secret-ä"});
    CloudConfig& config = CloudConfig::S();
    config.uploadEndpoint = m_Server.url("/");
    config.tokenPrefix = "TOKEN_";
    config.publicKey = "secret-id";
    config.privateKey = "secret-ä";
    // The bracket that closes the noted answer is passed through url() along with the path.
    EXPECT_EQ(upload(), "stored[" + m_Server.url("/com.meridel.oreloop/saves/1.json]"));
    const HttpServer::Request seen = m_Server.requests().at(0);
    EXPECT_EQ(seen.method + seen.header("Content-Type") + seen.body, R"(PUTapplication/json{"ore": "矿"})");
    EXPECT_THAT(seen.header("Authorization"), StartsWith("UCloud TOKEN_secret-id:"));

    config.privateKey = "secret-b";
    EXPECT_EQ(upload(), "failed[]");
    EXPECT_TRUE(m_Log.Has("403 >>> "));
    m_Server.Stop();
    EXPECT_EQ(upload(), "failed[]");
    // Both keys contain the word "secret", so one search covers them in the messages of all four
    // uploads.
    EXPECT_FALSE(m_Log.Has("secret"));
}

TEST_F(CloudTest, AfterStartUpTheCloudsLanguageTextRetranslatesALabel) {
    UseCloud(m_Server.url());
    // Only the plain language.txt gets a reply. The first request asks for a path with
    // "/language_", so the text has to come from a later one.
    m_Server.On("/com.meridel.oreloop/language.txt", {.body = TextTable("Greeting\tGlück auf\n")});
    Node& node = Node::Create("Label");
    const Label& label = node.Add<Label>();
    // The label has its key before the cloud text arrives, so only a fresh translation can bring
    // the new text in.
    node.Add<AutoTranslation>().SetKey("Greeting");

    I18Mgr::S().Init();
    SDKMgr::S().Init();
    AutoTranslation::SetUIRoot(node);
    TDLanguageTable::GetLanguageMetaData();
    EXPECT_TRUE(RunUntil([&] { return label.text() == "Glück auf"; }));
    EXPECT_THAT(m_Server.requests().at(0).path, HasSubstr("/language_"));
}

TEST_F(CloudTest, TheKeyValueStoreCallsBackOnlyWithAValue) {
    const auto fetch = [this] {
        CustomExtensions::FetchRemoteConfParams("..", "a/b?c ü", Note("value"), "#1", m_Server.url(), {{"X-A", "b"}});
    };
    // Refusal, empty value, null data, a null document, a page that is no JSON and a server error:
    // none may reach the callback.
    const HttpServer::Reply silent[] = {{.body = R"({"success": false, "data": {"v": "1"}})"},
                                        {.body = R"({"success": true, "data": {"v": ""}})"},
                                        {.body = R"({"success": true, "data": null})"},
                                        {.body = "null"},
                                        {.body = "<html>"},
                                        {.status = 500}};
    for (const HttpServer::Reply& reply : silent) {
        m_Server.On("*", reply);
        const std::size_t before = m_Server.requests().size();
        fetch();
        // Waiting for the request to arrive first makes the short silence that follows mean
        // something.
        ASSERT_TRUE(RunUntil([&] { return m_Server.requests().size() > before; }));
        EXPECT_FALSE(RunUntil([&] { return !m_Answers.empty(); }, 0.1));
    }
    // Of the six replies only two leave an error, the last of them the status 500.
    ASSERT_TRUE(RunUntil([&] { return m_Log.errors().size() >= 2; }));
    EXPECT_THAT(m_Log.errors(), ElementsAre(StartsWith("remote conf :"), StartsWith("500 >>> ")));

    m_Server.On("*", {.body = R"({"success": true, "code": 0, "data": {"v": "42"}})"});
    fetch();
    EXPECT_EQ(Answer(), "value[42]");
    // Each part is escaped on its own. Unescaped, the dots would climb a folder, the # would start
    // a fragment, and the slash and question mark of the key would split the path.
    EXPECT_EQ(m_Server.requests().back().path, "/v1/kv/%2E%2E/%231/a%2Fb%3Fc%20%C3%BC");
    EXPECT_EQ(m_Server.requests().back().header("X-A"), "b");
}

TEST_F(CloudTest, TheKeyValueStoreIsAskedFourTimesWhileNoReplyComes) {
    // The body breaks off after one byte, so the connection works but no whole reply comes.
    m_Server.On("*", {.body = "cut short", .cutAfter = 1});
    m_FrameRate = 10;
    const double start = Clock::realTime();
    CustomExtensions::FetchRemoteConfParams("a", "k", Note("value"), "c", m_Server.url());
    ASSERT_TRUE(RunUntil([&] { return !m_Log.errors().empty(); }));
    // The four requests are spread over at least fifteen seconds, and the error is logged once,
    // not per attempt.
    EXPECT_GE(Clock::realTime() - start, 15);
    EXPECT_EQ(m_Server.requests().size(), 4U);
    EXPECT_EQ(m_Log.errors().size(), 1U);
}

}  // namespace
}  // namespace Testing
