/*
 * Steers a Python server in a child process through two JSON files in a temporary folder, which is
 * also the child's working folder. On writes the replies, and requests() reads back what the
 * server has noted down.
 */
#include "tests/support/servers/http_server.h"

#include <nlohmann/json.hpp>

#include "platform/base/crypto.h"
#include "platform/base/files/files.h"
#include "platform/base/values/json_fields.h"

namespace Testing {

using namespace Platform;

// The members are initialised in the order of their declaration, which this relies on: the folder
// exists before the process that works in it, and the process runs before its first output line,
// the port, is read.
HttpServer::HttpServer(const std::vector<std::string>& arguments, std::string scheme)
    : m_Process(PythonCommand("tests/support/servers/http_server.py", arguments), {.workingFolder = m_Folder.path()}),
      m_Scheme(std::move(scheme)),
      m_Address("127.0.0.1:" + m_Process.ReadLine()) {}

void HttpServer::On(const std::string& path, const Reply& reply) {
    // Reads the table back before adding to it, so replies for several paths add up, while a
    // second call for the same path replaces the first. Bodies travel as Base64 because JSON text
    // cannot hold arbitrary bytes.
    const std::filesystem::path file = m_Folder.path() / "replies.json";
    Json replies = ParseJson(ReadFile(file).value_or("{}"));
    replies[path] = {{"status", reply.status}, {"body", Crypto::ToBase64(reply.body)}, {"headers", reply.headers},
                     {"delay", reply.delay},   {"cutAfter", reply.cutAfter},           {"linger", reply.linger},
                     {"raw", reply.raw},       {"signedWith", reply.signedWith}};
    ReplaceFile(file, replies.dump());
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    std::vector<Request> seen;
    // A file that is not there yet counts as no requests.
    for (const Json& each : ParseJson(ReadFile(m_Folder.path() / "requests.json").value_or("[]"))) {
        seen.push_back({.method = each.at("method"),
                        .path = each.at("path"),
                        .headers = each.at("headers").get<HttpHeaders>(),
                        .body = Crypto::FromBase64(each.at("body").get<std::string>())});
    }
    return seen;
}

}  // namespace Testing
