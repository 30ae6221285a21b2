#pragma once

#include <atomic>
#include <optional>

#include "platform/base/files/files.h"
#include "platform/net/curl_transfer.h"
#include "platform/net/http_client.h"

namespace Platform {

/// One request on its way through libcurl. Private to the HTTP client.
class HttpTransfer final : public CurlTransfer {
public:
    HttpTransfer(HttpRequest request, Http::Callback done);

    void Finish(CURLcode result) override;
    void Fail(std::string error) override;

    // On the main thread.

    void Deliver() override;
    void Cancel();
    /// Empty until delivered or cancelled.
    [[nodiscard]] const std::optional<HttpResponse>& outcome() const { return m_Outcome; }
    [[nodiscard]] std::uint64_t receivedBytes() const { return m_Received; }
    [[nodiscard]] float progress() const;

private:
    void Configure() override;
    void SetMethod();
    void SetHeaders();
    void SetLimits();

    /// Adapts a method to libcurl's callbacks, through which no exception may pass.
    template <void (HttpTransfer::*Take)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self);
    void TakeHeader(std::string_view line);
    void TakeBody(std::string_view piece);
    void Release();

    const HttpRequest m_Request;

    Lines m_Headers;
    std::optional<FileReplacement> m_File;
    HttpResponse m_Response;
    bool m_HeadersEnded = false;

    std::atomic<std::uint64_t> m_Received = 0;
    std::atomic<std::int64_t> m_Expected = -1;

    Http::Callback m_Done;
    std::optional<HttpResponse> m_Outcome;
};

}  // namespace Platform
