#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/core/delegate.h"

namespace Platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of that name, in any case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    /// Only http and https are spoken. GET, HEAD and POST follow redirects, though never from https to http.
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    /// Seconds of the system's own time for the whole exchange. With 0 it only fails after a minute without a byte.
    double timeout = 30;
    /// A longer body is a failure.
    std::uint64_t maxBytes = 64 << 20;
    /// If set, the body of a successful reply replaces this file once it is whole, and is not kept in memory.
    std::filesystem::path downloadTo;
};

struct HttpResponse {
    /// Whether a whole reply came, with a status of 2xx.
    [[nodiscard]] bool ok() const { return error.empty() && status >= 200 && status < 300; }
    /// The error, or else the status as in "HTTP 404 Not Found".
    [[nodiscard]] std::string problem() const;

    /// Why no whole reply came. Empty when one did, whatever its status; otherwise the other fields are empty.
    std::string error;
    int status = 0;
    std::string statusText;
    HttpHeaders headers;
    std::string body;
};

class HttpTransfer;

/// A handle to a request, for the main thread. Dropping it does not end the request.
class HttpTask {
public:
    HttpTask() = default;
    explicit HttpTask(std::shared_ptr<HttpTransfer> transfer) : m_Transfer(std::move(transfer)) {}

    explicit operator bool() const { return m_Transfer != nullptr; }
    /// True from just before the callback, and after Cancel.
    [[nodiscard]] bool isDone() const;
    /// Throws std::logic_error until it is done.
    [[nodiscard]] const HttpResponse& response() const;
    /// How much of the body has come, from 0 to 1; 0 while its length is unknown.
    [[nodiscard]] float progress() const;
    [[nodiscard]] std::uint64_t receivedBytes() const;
    /// Ends the request with an error; its callback is not called.
    void Cancel();

private:
    std::shared_ptr<HttpTransfer> m_Transfer;
};

/// Requests run side by side on one thread, which starts with the first and ends with the run.
namespace Http {

using Callback = Delegate<void(const HttpResponse& response)>;

/// `done` is called once, on the main thread, on a later frame; not at all if the run ends first.
HttpTask Send(HttpRequest request, Callback done = {});

}  // namespace Http
}  // namespace Platform
