#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <curl/curl.h>

#include "platform/net/trust.h"

namespace Platform {

/// One exchange on its way through libcurl. Private to the HTTP and SMTP clients.
class CurlTransfer {
public:
    virtual ~CurlTransfer() = default;

    // On the transfer thread.

    /// Gives the handle that is to be run, for as long as `stopping` is false. Throws for what cannot be sent.
    CURL* Start(const std::atomic<bool>& stopping);
    /// Settles the outcome once the handle has stopped running.
    virtual void Finish(CURLcode result) = 0;
    virtual void Fail(std::string error) = 0;
    [[nodiscard]] bool isCancelled() const { return m_Cancelled || (m_Stopping && *m_Stopping); }

    /// On the main thread, after Finish or Fail.
    virtual void Deliver() = 0;

protected:
    /// A list of lines in libcurl's form.
    class Lines {
    public:
        void Add(const std::string& line);
        [[nodiscard]] curl_slist* get() const { return m_List.get(); }

    private:
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_List{nullptr, &curl_slist_free_all};
    };

    /// Throws for a line break, which would let the text begin a header or a command of its own.
    static const std::string& OnOneLine(const std::string& text);
    static void Check(CURLcode result);

    /// Sets what its protocol needs.
    virtual void Configure() = 0;

    template <class T>
    void Set(CURLoption option, T value) {
        Check(curl_easy_setopt(m_Handle.get(), option, value));
    }
    [[nodiscard]] CURL* handle() const { return m_Handle.get(); }
    void CloseHandle() { m_Handle.reset(); }
    void MarkCancelled() { m_Cancelled = true; }

private:
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    const std::filesystem::path m_CaFile = Net::caFile();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_Handle{nullptr, &curl_easy_cleanup};
    std::atomic<bool> m_Cancelled = false;
    const std::atomic<bool>* m_Stopping = nullptr;
};

}  // namespace Platform
