#pragma once

#include <string>
#include <string_view>

#include "framework/res/abstract_res.h"
#include "platform/net/http_client.h"

namespace Torvik {

/// The Facebook profile photo of a user, named "FBPhoto:" and the user id, optionally with "?width&height". It is
/// fetched from the Graph API once and then read from a JPEG file in the photo folder. Its asset is the Texture.
class FBPhotoRes final : public PooledRes<FBPhotoRes> {
public:
    static constexpr std::string_view PREFIX_KEY = "FBPhoto:";

    /// "id?width&height".
    static std::string CreatePhotoURL(std::string_view userID, int width, int height);
    /// The Graph API path of a photo: "/id/picture", with as many of the width and the height as the URL gives.
    static std::string URL2FBGetParam(std::string_view url);

    /// An empty one is ignored.
    void SetUrl(std::string_view url);
    [[nodiscard]] const std::string& url() const { return m_Url; }
    /// The cached JPEG.
    [[nodiscard]] std::string localResPath() const;
    [[nodiscard]] bool needDownload() const { return refCount() > 0; }
    /// Only a weight for progress.
    [[nodiscard]] static int fileSize() { return 1; }
    /// The cache is replaced where the photo is fetched, so there is nothing to delete beforehand.
    static void DeleteOldResFile() {}

    void LoadAsync() override;
    Routine StartIEnumeratorTask(Action finishCallback) override;
    void OnCacheReset() override;

protected:
    void setName(std::string_view name) override;
    void OnReleaseRes() override;

private:
    void DoLoadWork();
    void OnGraphReply(const Platform::HttpResponse& response);
    void WriteCache() const;
    /// Sets the asset from the cached JPEG, or logs why it cannot.
    void ReadCache();

    std::string m_Url;
    std::string m_HashCode;
    Platform::HttpTask m_WWW;
};

}  // namespace Torvik
