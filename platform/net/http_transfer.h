#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "platform/base/files.h"
#include "platform/net/http_client.h"

namespace Platform {

/// One request on its way through libcurl. Private to the HTTP client.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, Http::Callback done, std::filesystem::path caFile);

    // On the client's thread.

    /// Gives the handle that is to be run. Throws for a request that cannot be sent.
    CURL* Start();
    /// Settles the response once the handle has stopped running.
    void Finish(CURLcode result);
    void Fail(std::string error);
    [[nodiscard]] bool isCancelled() const { return m_Cancelled; }

    // On the main thread.

    void Deliver();
    void Cancel();
    /// Empty until delivered or cancelled.
    [[nodiscard]] const std::optional<HttpResponse>& outcome() const { return m_Outcome; }
    [[nodiscard]] std::uint64_t receivedBytes() const { return m_Received; }
    [[nodiscard]] float progress() const;

private:
    template <class T>
    void Set(CURLoption option, T value);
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
    const std::filesystem::path m_CaFile;

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_Headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Handle{nullptr, &curl_easy_cleanup};
    std::optional<FileReplacement> m_File;
    HttpResponse m_Response;
    bool m_HeadersEnded = false;

    std::atomic<bool> m_Cancelled = false;
    std::atomic<std::uint64_t> m_Received = 0;
    std::atomic<std::int64_t> m_Expected = -1;

    Http::Callback m_Done;
    std::optional<HttpResponse> m_Outcome;
};

}  // namespace Platform
