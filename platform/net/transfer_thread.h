#pragma once

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/curl_transfer.h"

namespace Platform {

/// Runs transfers side by side on a thread that starts with the first, and has each delivered on the main thread.
/// Private to the HTTP and SMTP clients.
class TransferThread {
public:
    using TransferPtr = std::shared_ptr<CurlTransfer>;

    /// Abandons what is under way.
    ~TransferThread();

    /// Throws ThreadError, and takes nothing, if the thread cannot be started.
    void Add(TransferPtr transfer);
    /// Has it look for transfers that were cancelled.
    void Wake();

private:
    struct CurlLibrary {
        CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~CurlLibrary() { curl_global_cleanup(); }
    };

    void Run();
    std::vector<TransferPtr> TakeArrivals();
    void StartArrivals();
    void AbortUnwanted();
    void Finish(CURL* handle, CURLcode result);
    void HandBack(TransferPtr transfer);

    CurlLibrary m_Library;
    std::mutex m_Mutex;
    std::vector<TransferPtr> m_Arrivals;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi{nullptr, &curl_multi_cleanup};
    std::map<CURL*, TransferPtr> m_Running;
    std::vector<TransferPtr> m_Abandoned;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace Platform
