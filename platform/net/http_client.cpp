#include "platform/net/http_client.h"

#include <algorithm>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "platform/base/main_thread.h"
#include "platform/base/run_local.h"
#include "platform/base/text.h"
#include "platform/net/http_transfer.h"

namespace Platform {
namespace {

using TransferPtr = std::shared_ptr<HttpTransfer>;

/// Only a safety net: new work, cancelling and stopping all wake the thread.
constexpr int kPollMilliseconds = 10'000;

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

/// Writing to a connection that the peer has closed is then an error, and not the end of the process.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

class Client {
public:
    ~Client() {
        m_Stopping = true;
        Wake();
        if (m_Thread.joinable()) m_Thread.join();
    }

    TransferPtr Send(HttpRequest request, Http::Callback done) {
        const std::lock_guard lock(m_Mutex);
        m_Arrivals.push_back(std::make_shared<HttpTransfer>(std::move(request), std::move(done), m_CaFile));
        if (!m_Thread.joinable() && !m_Stopping) {
            m_Multi.reset(curl_multi_init());
            m_Thread = std::thread(&Client::Run, this);
        }
        curl_multi_wakeup(m_Multi.get());
        return m_Arrivals.back();
    }

    void SetCaFile(const std::filesystem::path& file) {
        const std::lock_guard lock(m_Mutex);
        m_CaFile = file;
    }

    void Wake() {
        const std::lock_guard lock(m_Mutex);
        if (m_Multi) curl_multi_wakeup(m_Multi.get());
    }

private:
    void Run() {
        BlockBrokenPipeSignal();
        while (!m_Stopping) {
            StartArrivals();
            AbortUnwanted();
            int running = 0;
            curl_multi_perform(m_Multi.get(), &running);
            while (const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &running)) {
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            curl_multi_poll(m_Multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        AbortUnwanted();
        // Closing the kept connections writes to them, so that too belongs on this thread.
        const std::lock_guard lock(m_Mutex);
        m_Multi.reset();
    }

    std::vector<TransferPtr> TakeArrivals() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Arrivals, {});
    }

    void StartArrivals() {
        for (TransferPtr& transfer : TakeArrivals()) {
            try {
                CURL* handle = transfer->Start();
                const CURLMcode result = curl_multi_add_handle(m_Multi.get(), handle);
                if (result != CURLM_OK) throw std::runtime_error(curl_multi_strerror(result));
                m_Running.emplace(handle, std::move(transfer));
            } catch (const std::exception& error) {
                transfer->Fail(error.what());
                HandBack(std::move(transfer));
            }
        }
    }

    void AbortUnwanted() {
        for (auto next = m_Running.begin(); next != m_Running.end();) {
            const auto& [handle, transfer] = *next++;
            if (m_Stopping || transfer->isCancelled()) Finish(handle, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void Finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(m_Multi.get(), handle);
        TransferPtr transfer = std::move(m_Running.extract(handle).mapped());
        transfer->Finish(result);
        if (m_Stopping) {
            m_Abandoned.push_back(std::move(transfer));
        } else {
            HandBack(std::move(transfer));
        }
    }

    /// Gives up this thread's hold, so that what the callback captured is destroyed on the main thread.
    static void HandBack(TransferPtr transfer) {
        MainThread::Post([finished = std::move(transfer)] { finished->Deliver(); });
    }

    CurlLibrary m_Library;
    std::mutex m_Mutex;
    std::filesystem::path m_CaFile;
    std::vector<TransferPtr> m_Arrivals;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi{nullptr, &curl_multi_cleanup};
    std::map<CURL*, TransferPtr> m_Running;
    std::vector<TransferPtr> m_Abandoned;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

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
    RunLocal<Client>().Wake();
}

HttpTask Http::Send(HttpRequest request, Callback done) {
    return HttpTask(RunLocal<Client>().Send(std::move(request), std::move(done)));
}

void Http::SetCaFile(const std::filesystem::path& file) {
    RunLocal<Client>().SetCaFile(file);
}

}  // namespace Platform
