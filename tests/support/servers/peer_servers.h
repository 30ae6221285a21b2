#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/values/json_fields.h"
#include "tests/support/child_process.h"
#include "tests/support/servers/test_certificate.h"

namespace Testing {

/// A Python server on a free loopback port. It prints that port, and then one line of JSON for each thing it sees.
class PeerServer {
public:
    [[nodiscard]] int port() const { return m_Port; }
    /// Oldest first.
    [[nodiscard]] std::vector<Platform::Json> seen() const;
    /// From here on connections are refused.
    void Stop() { m_Process.Stop(); }

protected:
    /// With a certificate it speaks TLS.
    PeerServer(const std::string& script, const TestCertificate* certificate);

private:
    ChildProcess m_Process;
    int m_Port;
};

/// See websocket_server.py for what it does and reports.
class WebSocketServer : public PeerServer {
public:
    explicit WebSocketServer(const TestCertificate* certificate = nullptr)
        : PeerServer("tests/support/servers/websocket_server.py", certificate), m_Scheme(certificate ? "wss" : "ws") {}

    [[nodiscard]] std::string uri(const std::string& path = "/") const {
        return m_Scheme + "://127.0.0.1:" + std::to_string(port()) + path;
    }

private:
    std::string m_Scheme;
};

/// See smtp_server.py for what it does and reports.
class SmtpServer : public PeerServer {
public:
    static constexpr const char* kUser = "miner@example.test";
    static constexpr const char* kPassword = "open sesame";

    explicit SmtpServer(const TestCertificate* certificate = nullptr)
        : PeerServer("tests/support/servers/smtp_server.py", certificate) {}
};

}  // namespace Testing
