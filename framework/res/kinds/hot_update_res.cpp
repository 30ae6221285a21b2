/*
 * Hands a file to ResDownloader and turns the outcome into a resource state. SetUpdateInfo must
 * come before LoadAsync, which does nothing without both an address and a local path. Releasing
 * the resource withdraws its task.
 */
#include "framework/res/kinds/hot_update_res.h"

#include "framework/res/download/res_downloader.h"

namespace Torvik {

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker) {
    m_LocalPath = std::move(localPath);
    m_Url = std::move(url);
    m_FileSize = fileSize;
    m_Checker = std::move(checker);
}

void HotUpdateRes::LoadAsync() {
    if (!CheckLoadAble() || m_Url.empty() || m_LocalPath.empty()) return;
    setResState(eResState::kLoading);
    m_Progress = 0;
    ResDownloader::AddDownloadTask(*this);
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
    // The added 1 avoids a division by zero for an unknown size: 50 of 99 bytes gives 0.5.
    m_Progress = static_cast<float>(download) / (static_cast<float>(totalSize) + 1);
}

void HotUpdateRes::OnDownLoadResult(bool result) {
    // A download that ends after the last holder has gone counts as failed.
    if (!result || !needDownload()) return OnResLoadFaild();
    setResState(eResState::kReady);
}

void HotUpdateRes::OnReleaseRes() {
    ResDownloader::RemoveDownloadTask(*this);
}

void HotUpdateRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    SetUpdateInfo({}, {}, 0, nullptr);
}

std::string ResPackageHandler::AssetName2ResName(std::string_view assetName) {
    return std::string(HotUpdateRes::kPrefix).append(assetName);
}

}  // namespace Torvik
