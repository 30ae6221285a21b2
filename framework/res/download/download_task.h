#pragma once

#include <string>
#include <string_view>

namespace Torvik {

/// Something that ResDownloader can fetch into a file.
class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;

    [[nodiscard]] virtual std::string localResPath() const = 0;
    /// Whether anybody still wants it.
    [[nodiscard]] virtual bool needDownload() const = 0;
    [[nodiscard]] virtual const std::string& url() const = 0;
    /// The expected size in bytes; only a weight for progress.
    [[nodiscard]] virtual int fileSize() const = 0;
    /// Whether a failure is an error in the log.
    [[nodiscard]] virtual bool logError() const = 0;
    virtual void SetDownloadProgress(int totalSize, int download) = 0;
    /// The new file has passed its check, and is about to take the place of the old one.
    virtual void DeleteOldResFile() = 0;
    virtual void OnDownLoadResult(bool result) = 0;
    /// Whether the downloaded bytes are fit to keep.
    virtual bool OnValidCheck(std::string_view raw) = 0;
};

}  // namespace Torvik
