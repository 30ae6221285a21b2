#pragma once

#include <deque>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/download/download_task.h"
#include "platform/net/http_client.h"

namespace Torvik {

/// Downloads files over http or https, one after another. A file is replaced only once the whole of the new one has
/// arrived and passed its task's check.
class ResDownloader final : public TMonoSingleton<ResDownloader> {
public:
    static constexpr std::string_view kSingletonPath = "[Tools]/HttpDownloader";

    /// The task must live until it has been told its result, on a later frame, or has been removed. False for one
    /// that is queued already.
    static bool AddDownloadTask(IDownloadTask& task);
    /// Ends its download without telling it. False for one that is not queued.
    static bool RemoveDownloadTask(IDownloadTask& task);

    void Update() override;

private:
    void ReportProgress(IDownloadTask& task) const;
    void Finish(bool result);
    static bool Store(IDownloadTask& task, const HttpResponse& response);

    std::deque<IDownloadTask*> m_Tasks;
    /// That of the first task, once it has begun.
    HttpTask m_Request;
};

}  // namespace Torvik
