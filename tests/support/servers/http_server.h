#pragma once

#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "tests/support/child_process.h"
#include "tests/support/servers/test_certificate.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// A real HTTP server on a free loopback port, which replies as it is told and remembers what it was asked.
class HttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        Platform::HttpHeaders headers;
        /// Seconds before anything is sent.
        double delay = 0;
        /// Unless negative, only so many bytes of the body are sent, though all are announced.
        int cutAfter = -1;
        /// Seconds that the connection stays open after the last byte.
        double linger = 0;
        /// The body is sent as the whole reply, without a status line or headers.
        bool raw = false;
        /// If set, a request gets 403 unless it bears the object store's signature under this key.
        std::string signedWith;
    };

    struct Request {
        /// Empty if there is none.
        [[nodiscard]] std::string header(std::string_view name) const {
            return Platform::FindHeader(headers, name).value_or("");
        }

        std::string method;
        /// With the query.
        std::string path;
        Platform::HttpHeaders headers;
        std::string body;
    };

    HttpServer() : HttpServer({}, "http") {}
    /// Speaks TLS.
    explicit HttpServer(const TestCertificate& certificate)
        : HttpServer({certificate.file(), certificate.keyFile()}, "https") {}

    /// Sets the reply for a path, whatever the method and the query; "*" stands for all others, which else get 404.
    void On(const std::string& path, const Reply& reply);
    /// Oldest first. A request is listed before its reply begins.
    [[nodiscard]] std::vector<Request> requests() const;

    /// "127.0.0.1:port".
    [[nodiscard]] const std::string& address() const { return m_Address; }
    [[nodiscard]] std::string url(const std::string& path = "") const { return m_Scheme + "://" + m_Address + path; }
    /// From here on connections are refused.
    void Stop() { m_Process.Stop(); }

private:
    HttpServer(const std::vector<std::string>& arguments, std::string scheme);

    TempFolder m_Folder;
    ChildProcess m_Process;
    std::string m_Scheme;
    std::string m_Address;
};

}  // namespace Testing
