#include "platform/net/transfer_thread.h"

#include <csignal>

#include "platform/base/core/main_thread.h"
#include "platform/base/core/threads.h"

namespace Platform {
namespace {

/// Only a safety net: new work, cancelling and stopping all wake the thread.
constexpr int kPollMilliseconds = 10'000;

/// Writing to a connection that the peer has closed is then an error, and not the end of the process.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

TransferThread::~TransferThread() {
    m_Stopping = true;
    Wake();
    if (m_Thread.joinable()) m_Thread.join();
}

void TransferThread::Add(TransferPtr transfer) {
    const std::lock_guard lock(m_Mutex);
    // Before the transfer is taken, so that none waits for a thread that could not be started.
    if (!m_Thread.joinable() && !m_Stopping) {
        m_Multi.reset(curl_multi_init());
        m_Thread = StartThread<std::thread>(&TransferThread::Run, this);
    }
    m_Arrivals.push_back(std::move(transfer));
    curl_multi_wakeup(m_Multi.get());
}

void TransferThread::Wake() {
    const std::lock_guard lock(m_Mutex);
    if (m_Multi) curl_multi_wakeup(m_Multi.get());
}

void TransferThread::Run() {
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

std::vector<TransferThread::TransferPtr> TransferThread::TakeArrivals() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Arrivals, {});
}

void TransferThread::StartArrivals() {
    for (TransferPtr& transfer : TakeArrivals()) {
        try {
            CURL* handle = transfer->Start(m_Stopping);
            const CURLMcode result = curl_multi_add_handle(m_Multi.get(), handle);
            if (result != CURLM_OK) throw std::runtime_error(curl_multi_strerror(result));
            m_Running.emplace(handle, std::move(transfer));
        } catch (const std::exception& error) {
            transfer->Fail(error.what());
            HandBack(std::move(transfer));
        }
    }
}

void TransferThread::AbortUnwanted() {
    for (auto next = m_Running.begin(); next != m_Running.end();) {
        const auto& [handle, transfer] = *next++;
        if (transfer->isCancelled()) Finish(handle, CURLE_ABORTED_BY_CALLBACK);
    }
}

void TransferThread::Finish(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(m_Multi.get(), handle);
    TransferPtr transfer = std::move(m_Running.extract(handle).mapped());
    transfer->Finish(result);
    HandBack(std::move(transfer));
}

/// Gives up this thread's hold, so that what the callback captured is destroyed on the main thread.
void TransferThread::HandBack(TransferPtr transfer) {
    if (m_Stopping) return m_Abandoned.push_back(std::move(transfer));
    MainThread::Post([finished = std::move(transfer)] { finished->Deliver(); });
}

}  // namespace Platform
