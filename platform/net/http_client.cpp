#include "platform/net/http_client.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/core/run_local.h"
#include "platform/base/text/text.h"
#include "platform/net/http_transfer.h"
#include "platform/net/transfer_thread.h"

namespace Platform {
namespace {

struct HttpThread : TransferThread {};

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto found = std::ranges::find_if(
        headers, [name](const auto& header) { return Text::EqualsIgnoreCase(header.first, name); });
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

std::string HttpResponse::problem() const {
    return error.empty() ? std::string(Text::Trim(fmt::format("HTTP {} {}", status, statusText))) : error;
}

bool HttpTask::isDone() const {
    return m_Transfer && m_Transfer->outcome();
}

const HttpResponse& HttpTask::response() const {
    if (!isDone()) throw std::logic_error("The request is not done");
    return *m_Transfer->outcome();
}

float HttpTask::progress() const {
    return m_Transfer ? m_Transfer->progress() : 0;
}

std::uint64_t HttpTask::receivedBytes() const {
    return m_Transfer ? m_Transfer->receivedBytes() : 0;
}

void HttpTask::Cancel() {
    if (!m_Transfer || isDone()) return;
    m_Transfer->Cancel();
    RunLocal<HttpThread>().Wake();
}

HttpTask Http::Send(HttpRequest request, Callback done) {
    const auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(done));
    RunLocal<HttpThread>().Add(transfer);
    return HttpTask(transfer);
}

}  // namespace Platform
