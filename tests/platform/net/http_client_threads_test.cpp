#include <cstdlib>

#include "platform/base/files/files.h"
#include "platform/net/addresses.h"
#include "platform/net/http_client.h"
#include "platform/net/trust.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/servers/http_server.h"

namespace Testing {
namespace {

using namespace Platform;
using namespace std::string_literals;
using testing::HasSubstr;

class HttpClientTest : public EngineTest {
protected:
    HttpResponse Fetch(HttpRequest request) {
        int calls = 0;
        HttpTask task = Http::Send(std::move(request), [&, main = std::this_thread::get_id()](const HttpResponse&) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            ++calls;
        });
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(RunUntil([&] { return task.isDone(); }));
        EXPECT_EQ(calls, 1);
        return task.response();
    }

    [[nodiscard]] auto fileCount() const {
        return std::distance(std::filesystem::directory_iterator(m_Files.path()), {});
    }

    HttpServer m_Server;
    TempFolder m_Files;
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBodyBothWays) {
    m_Server.On("/a", {.status = 201, .body = "x\0\xff"s, .headers = {{"X-Reply", "yes"}}});
    for (const std::string method : {"PUT", "POST", "DELETE"}) {
        const HttpResponse response = Fetch({.url = m_Server.url("/a?b=1"),
                                             .method = method,
                                             .headers = {{"Content-Type", "a/b"}},
                                             .body = "in\0put"s});
        EXPECT_TRUE(response.ok()) << response.problem();
        EXPECT_EQ(response.body, "x\0\xff"s);
        EXPECT_EQ(FindHeader(response.headers, "x-reply"), "yes");

        const HttpServer::Request seen = m_Server.requests().back();
        EXPECT_EQ(seen.method + ' ' + seen.path + ' ' + seen.header("Content-Type"), method + " /a?b=1 a/b");
        EXPECT_EQ(seen.body, "in\0put"s);
    }
    EXPECT_TRUE(Fetch({.url = m_Server.url("/a"), .method = "HEAD"}).ok());

    const HttpResponse missing = Fetch({.url = m_Server.url("/none")});
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "");
    EXPECT_EQ(missing.problem(), "HTTP 404 Not Found");
}

TEST_F(HttpClientTest, WhatIsNoWholeReplyIsAnError) {
    ReplaceFile(m_Files.path() / "secret", "secret");
    const std::string fileUrl = "file://" + (m_Files.path() / "secret").string();
    m_Server.On("/fine", {.body = "0123456789"});
    m_Server.On("/cut", {.body = "0123456789", .cutAfter = 4});
    m_Server.On("/cut-headers", {.body = "HTTP/1.1 200 OK\r\nServer: x\r\n", .raw = true});
    m_Server.On("/slow", {.delay = 60});
    m_Server.On("/to-file", {.status = 302, .headers = {{"Location", fileUrl}}});
    m_Server.On("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});

    const std::vector<HttpRequest> requests = {
        {.url = ""},
        {.url = fileUrl},
        {.url = m_Server.url("/to-file")},
        {.url = m_Server.url("/loop")},
        {.url = m_Server.url("/cut")},
        {.url = m_Server.url("/cut-headers")},
        {.url = m_Server.url("/slow"), .timeout = 0.05},
        {.url = m_Server.url("/fine"), .maxBytes = 9},
        {.url = m_Server.url("/fine"), .headers = {{"A", "b\r\nC: d"}}},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_NE(response.error, "") << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
    EXPECT_TRUE(Fetch({.url = m_Server.url("/fine"), .maxBytes = 10}).ok());
    m_Server.Stop();
    EXPECT_NE(Fetch({.url = m_Server.url("/fine")}).error, "");
}

TEST_F(HttpClientTest, FollowsRedirectsButNeverPutsAnEmptyBody) {
    m_Server.On("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/new"}}});
    m_Server.On("/new", {.body = "here"});
    EXPECT_EQ(Fetch({.url = m_Server.url("/old")}).body, "here");
    EXPECT_EQ(Fetch({.url = m_Server.url("/old"), .method = "PUT", .body = "data"}).status, 302);
}

TEST_F(HttpClientTest, OnlyAWholeDownloadReplacesTheFile) {
    const std::filesystem::path file = m_Files.path() / "table";
    const std::string content(300'000, 'n');
    ReplaceFile(file, "old");
    m_Server.On("/cut", {.body = content, .cutAfter = 100'000});
    m_Server.On("/whole", {.body = content});

    for (const char* path : {"/cut", "/missing"}) {
        EXPECT_FALSE(Fetch({.url = m_Server.url(path), .downloadTo = file}).ok());
        EXPECT_EQ(ReadFile(file), "old");
    }
    EXPECT_THAT(Fetch({.url = m_Server.url("/whole"), .downloadTo = file / "below"}).error, HasSubstr("Cannot write"));
    EXPECT_TRUE(Fetch({.url = m_Server.url("/whole"), .downloadTo = file}).ok());
    EXPECT_EQ(ReadFile(file), content);
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(HttpClientTest, AStalledRequestShowsProgressHoldsNothingUpAndCanBeEnded) {
    m_Server.On("/stall", {.body = "0123456789", .cutAfter = 5, .linger = 120});
    const auto start = [this](const char* name) {
        return Http::Send({.url = m_Server.url("/stall"), .timeout = 0, .downloadTo = m_Files.path() / name},
                          [](const HttpResponse&) { ADD_FAILURE() << "called back"; });
    };
    HttpTask cancelled = start("cancelled");
    const HttpTask abandoned = start("abandoned");
    ASSERT_TRUE(RunUntil([&] { return cancelled.progress() == 0.5F && abandoned.receivedBytes() == 5; }));
    EXPECT_EQ(Fetch({.url = m_Server.url("/other")}).status, 404);

    cancelled.Cancel();
    EXPECT_FALSE(cancelled.response().ok());
    ASSERT_TRUE(RunUntil([&] { return fileCount() == 1; }, 5));
    RunFrames(2);

    const auto before = std::chrono::steady_clock::now();
    Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    RunFrames(2);
    EXPECT_EQ(fileCount(), 0);
}

TEST_F(HttpClientTest, ChecksTheCertificateAndItsNameAndStaysOnTls) {
    const TestCertificate certificate;
    HttpServer secure(certificate);
    secure.On("/", {.body = "safe"});
    secure.On("/down", {.status = 302, .headers = {{"Location", m_Server.url("/")}}});
    EXPECT_NE(Fetch({.url = secure.url("/")}).error, "");

    Net::SetCaFile(certificate.file());
    EXPECT_EQ(Fetch({.url = secure.url("/")}).body, "safe");
    EXPECT_NE(Fetch({.url = secure.url("/down")}).error, "");

    const TestCertificate misnamed("DNS:elsewhere.test");
    const HttpServer impostor(misnamed);
    Net::SetCaFile(misnamed.file());
    EXPECT_NE(Fetch({.url = impostor.url("/")}).error, "");
}

TEST_F(HttpClientTest, AProxyInTheEnvironmentDoesNotDivertLoopback) {
    const HttpServer proxy;
    setenv("http_proxy", proxy.url().c_str(), 1);
    setenv("no_proxy", "elsewhere.test", 1);
    m_Server.On("/", {.body = "direct"});
    EXPECT_EQ(Fetch({.url = m_Server.url("/")}).body, "direct");
    QuitEngine();
    unsetenv("http_proxy");
}

TEST(Addresses, ResolvesThisMachine) {
    EXPECT_THAT(Net::IPv4AddressesOf("localhost"), testing::Contains("127.0.0.1"));
    EXPECT_THAT(Net::IPv4AddressesOf("::1"), testing::Not(testing::Contains("::1")));
}

}  // namespace
}  // namespace Testing
