#pragma once

#include <string>

#include "framework/res/download/download_task.h"
#include "framework/res/kinds/queued_res.h"
#include "platform/net/http_client.h"

namespace Torvik {

/// A kind that is made from the bytes at an address, which is its name after the first colon. It loads only
/// asynchronously.
class UrlRes : public QueuedRes, public IDownloadTask {
public:
    /// An empty one is ignored.
    void SetUrl(std::string_view url);

    void LoadAsync() final;
    void OnCacheReset() final;

    [[nodiscard]] bool needDownload() const final { return refCount() > 0; }
    [[nodiscard]] const std::string& url() const final { return m_Url; }
    [[nodiscard]] int fileSize() const final { return 1; }
    [[nodiscard]] bool logError() const final { return true; }
    void SetDownloadProgress(int /*totalSize*/, int /*download*/) final {}
    void DeleteOldResFile() final {}
    void OnDownLoadResult(bool result) final;
    bool OnValidCheck(std::string_view /*raw*/) final { return true; }

protected:
    void setName(std::string_view name) final;
    void LogFailure(std::string_view problem) const;

private:
    std::string m_Url;
};

/// Fetched over http or https.
class WebRes : public UrlRes {
public:
    [[nodiscard]] std::string localResPath() const final;

protected:
    /// Sets the asset or the raw asset, or logs why it cannot.
    virtual void Decode(std::string_view bytes) = 0;

private:
    Routine Fetch() final;
    [[nodiscard]] float CalculateProgress() const final { return m_WWW.progress(); }

    HttpTask m_WWW;
};

/// Its asset is the Texture of a PNG or JPEG file.
class NetImageRes final : public PooledRes<NetImageRes, WebRes> {
public:
    static constexpr std::string_view kPrefix = "NetImage:";

private:
    void Decode(std::string_view bytes) override;
};

/// Its raw asset is the text, as a string.
class NetTextRes final : public PooledRes<NetTextRes, WebRes> {
public:
    static constexpr std::string_view kPrefix = "NetText:";

private:
    void Decode(std::string_view bytes) override;
};

/// Its asset is the AudioClip of a file on the device.
class LocalAudioRes final : public PooledRes<LocalAudioRes, UrlRes> {
public:
    static constexpr std::string_view kPrefix = "LocalMusic:";

    [[nodiscard]] std::string localResPath() const override { return url(); }

private:
    Routine Fetch() override;
};

}  // namespace Torvik
