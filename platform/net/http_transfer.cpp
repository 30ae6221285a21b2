#include "platform/net/http_transfer.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/maths/maths.h"
#include "platform/base/text/text.h"

namespace Platform {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kStallSeconds = 60;
constexpr std::size_t kMaxHeaders = 256;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, Http::Callback done)
    : m_Request(std::move(request)), m_Done(std::move(done)) {}

template <void (HttpTransfer::*Take)(std::string_view)>
std::size_t HttpTransfer::Receive(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    try {
        (transfer.*Take)({data, size});
        return size;
    } catch (const std::exception& error) {
        transfer.m_Response.error = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void HttpTransfer::Configure() {
    Set(CURLOPT_URL, OnOneLine(m_Request.url).c_str());
    Set(CURLOPT_HEADERFUNCTION, &Receive<&HttpTransfer::TakeHeader>);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&HttpTransfer::TakeBody>);
    Set(CURLOPT_WRITEDATA, this);
    SetMethod();
    SetHeaders();
    SetLimits();
    if (!m_Request.downloadTo.empty()) m_File.emplace(m_Request.downloadTo);
}

void HttpTransfer::SetMethod() {
    const std::string& method = OnOneLine(m_Request.method);
    if (!m_Request.body.empty() || method == "POST" || method == "PUT") {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        Set(CURLOPT_POSTFIELDS, m_Request.body.data());
    }
    if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    if (method != "POST") Set(CURLOPT_CUSTOMREQUEST, method.c_str());
    // After a redirect libcurl would repeat any other method without its body.
    if (method == "GET" || method == "HEAD" || method == "POST") Set(CURLOPT_FOLLOWLOCATION, 1L);
}

void HttpTransfer::SetHeaders() {
    // To libcurl "Name;" is an empty header, and "Name:" one that it is to leave out.
    for (const auto& [name, value] : m_Request.headers) m_Headers.Add(value.empty() ? name + ';' : name + ": " + value);
    m_Headers.Add("Expect:");
    Set(CURLOPT_HTTPHEADER, m_Headers.get());
}

void HttpTransfer::SetLimits() {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Text::ToLower(m_Request.url).starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    if (m_Request.timeout > 0) {
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(SaturatingCast(m_Request.timeout * 1000), 1));
    } else {
        Set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    }
}

void HttpTransfer::TakeHeader(std::string_view line) {
    line = Text::Trim(line);
    if (line.starts_with("HTTP/")) {
        // Each redirect begins a reply of its own.
        const std::string_view status = Text::Trim(line.substr(std::min(line.find(' '), line.size())));
        const std::string_view code = status.substr(0, status.find(' '));
        m_Response = {.status = Text::ParseInt(code).value_or(0),
                      .statusText = std::string(Text::Trim(status.substr(code.size())))};
        m_HeadersEnded = false;
    } else if (line.empty()) {
        m_HeadersEnded = true;
        m_Expected = Text::ParseInt64(FindHeader(m_Response.headers, "Content-Length").value_or("")).value_or(-1);
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        if (m_Response.headers.size() == kMaxHeaders) throw std::length_error("The reply has too many headers");
        m_Response.headers.emplace_back(line.substr(0, colon), Text::Trim(line.substr(colon + 1)));
    }
}

void HttpTransfer::TakeBody(std::string_view piece) {
    if ((m_Received += piece.size()) > m_Request.maxBytes) {
        throw std::length_error(fmt::format("The reply is longer than {} bytes", m_Request.maxBytes));
    }
    if (m_File && m_Response.ok()) {
        m_File->Write(piece);
    } else {
        m_Response.body += piece;
    }
}

void HttpTransfer::Finish(CURLcode result) {
    if (!m_Response.error.empty()) return Fail(m_Response.error);
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    if (!m_HeadersEnded) return Fail("The reply was cut short in its headers");
    try {
        if (m_File && m_Response.ok()) m_File->Commit();
        Release();
    } catch (const FileError& error) {
        Fail(error.what());
    }
}

void HttpTransfer::Fail(std::string error) {
    m_Response = {.error = std::move(error)};
    Release();
}

void HttpTransfer::Release() {
    CloseHandle();
    m_File.reset();
}

void HttpTransfer::Deliver() {
    if (m_Outcome) return;
    m_Outcome = std::move(m_Response);
    std::exchange(m_Done, nullptr)(*m_Outcome);
}

void HttpTransfer::Cancel() {
    MarkCancelled();
    m_Outcome = HttpResponse{.error = "The request was cancelled"};
    m_Done = nullptr;
}

float HttpTransfer::progress() const {
    if (m_Outcome && m_Outcome->error.empty()) return 1;
    const std::int64_t expected = m_Expected;
    return expected > 0 ? std::min(static_cast<float>(m_Received) / static_cast<float>(expected), 1.0F) : 0;
}

}  // namespace Platform
