#pragma once

#include <string>

#include "framework/res/abstract_res.h"
#include "framework/res/download/download_task.h"

namespace Torvik {

using OnDownloadValidCheck = Delegate<bool(std::string_view raw)>;

/// A file that is downloaded to a local path: "HotUpdateRes:" and a name. It has no asset, and loads only
/// asynchronously, after SetUpdateInfo.
class HotUpdateRes final : public PooledRes<HotUpdateRes>, public IDownloadTask {
public:
    static constexpr std::string_view kPrefix = "HotUpdateRes:";

    /// Without a checker any content is taken.
    void SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker);

    void LoadAsync() override;
    void OnCacheReset() override;

    [[nodiscard]] std::string localResPath() const override { return m_LocalPath; }
    [[nodiscard]] bool needDownload() const override { return refCount() > 0; }
    [[nodiscard]] const std::string& url() const override { return m_Url; }
    [[nodiscard]] int fileSize() const override { return m_FileSize; }
    [[nodiscard]] bool logError() const override { return false; }
    void SetDownloadProgress(int totalSize, int download) override;
    void DeleteOldResFile() override {}
    void OnDownLoadResult(bool result) override;
    bool OnValidCheck(std::string_view raw) override { return !m_Checker || m_Checker(raw); }

private:
    [[nodiscard]] float CalculateProgress() const override { return m_Progress; }
    void OnReleaseRes() override;

    std::string m_Url;
    std::string m_LocalPath;
    int m_FileSize = 0;
    OnDownloadValidCheck m_Checker;
    float m_Progress = 0;
};

namespace ResPackageHandler {

/// The name of the HotUpdateRes of an asset.
std::string AssetName2ResName(std::string_view assetName);

}  // namespace ResPackageHandler
}  // namespace Torvik
