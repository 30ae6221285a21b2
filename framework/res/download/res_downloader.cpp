/*
 * Works through a queue of tasks with one HTTP request at a time. Successive Update calls start
 * the request of the first task, report its progress and finally store the file, so m_Request
 * belongs to the front of the queue.
 */
#include "framework/res/download/res_downloader.h"

#include <algorithm>

#include "framework/core/event/runner.h"
#include "platform/base/files/files.h"

namespace Torvik {

bool ResDownloader::AddDownloadTask(IDownloadTask& task) {
    auto& tasks = S().m_Tasks;
    if (std::ranges::find(tasks, &task) != tasks.end()) return false;
    tasks.push_back(&task);
    return true;
}

bool ResDownloader::RemoveDownloadTask(IDownloadTask& task) {
    const Ref<ResDownloader> self = Existing();
    if (!self || self->m_Tasks.empty()) return false;
    // Only the first task can have a request. Emptying m_Request keeps the next task from taking
    // over this one's response.
    if (self->m_Tasks.front() == &task) std::exchange(self->m_Request, {}).Cancel();
    return std::erase(self->m_Tasks, &task) > 0;
}

void ResDownloader::Update() {
    if (m_Tasks.empty()) return;
    IDownloadTask& task = *m_Tasks.front();

    if (!m_Request) {
        if (!task.needDownload()) return Finish(false);
        // A file may take its time, as long as bytes keep coming.
        m_Request = Http::Send({.url = task.url(), .timeout = 0});
    } else if (m_Request.isDone()) {
        bool stored = false;
        ERunner::Run([&] { stored = Store(task, m_Request.response()); });
        Finish(stored);
    } else {
        ReportProgress(task);
    }
}

void ResDownloader::ReportProgress(IDownloadTask& task) const {
    const float share = m_Request.progress();
    const auto received = static_cast<float>(m_Request.receivedBytes());
    // With 500 bytes received at a share of 0.25 the total is 2000. Without a share, the larger of
    // both sizes keeps the progress from exceeding the total.
    const float total = share > 0 ? received / share : std::max(received, static_cast<float>(task.fileSize()));
    task.SetDownloadProgress(SaturatingCast(std::round(total)), SaturatingCast(received));
}

bool ResDownloader::Store(IDownloadTask& task, const HttpResponse& response) {
    if (!response.ok() || !task.OnValidCheck(response.body)) {
        if (task.logError()) {
            Log::e("Failed Download:{0}, {1}", task.url(), response.ok() ? "Invalid Content" : response.problem());
        }
        return false;
    }
    task.DeleteOldResFile();
    ReplaceFile(task.localResPath(), response.body);
    return true;
}

// The queue and the request are cleared before the task hears its result, so it may queue itself
// again or be destroyed in that call.
void ResDownloader::Finish(bool result) {
    IDownloadTask& task = *m_Tasks.front();
    m_Tasks.pop_front();
    m_Request = {};
    task.OnDownLoadResult(result);
}

}  // namespace Torvik
