/*
 * Loads a Facebook profile photo as a texture, from a cached JPEG or else from the Graph API. The
 * name yields the URL, and the URL's hash yields the cache file. DoLoadWork then either queues
 * StartIEnumeratorTask with ResMgr to read the file, or sends a request that OnGraphReply decodes
 * and caches. Either way the load ends as kReady or in OnResLoadFaild, and a photo that nobody
 * holds any more counts as failed.
 */
#include "framework/sdk/facebook/fb_photo_res.h"

#include <filesystem>

#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "framework/core/util/helper.h"
#include "framework/res/res_mgr.h"
#include "platform/base/files/files.h"
#include "platform/base/text/format.h"
#include "platform/base/text/string_hash.h"
#include "platform/engine/render/texture/texture.h"
#include "platform/vendors/facebook/facebook.h"

namespace Torvik {

std::string FBPhotoRes::CreatePhotoURL(std::string_view userID, int width, int height) {
    return Format("{0}?{1}&{2}", userID, width, height);
}

// For user 42, "42?100&80" becomes "/42/picture?width=100&height=80", "42?100" gives the width
// alone, and "42" or "42?" gives "/42/picture". Numbers after the second are ignored.
std::string FBPhotoRes::URL2FBGetParam(std::string_view url) {
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return Format("/{0}/picture", url);
    const std::string_view userID = url.substr(0, question);
    const std::vector<int> size = Helper::String2IntArray(url.substr(question + 1), "&");
    if (size.empty()) return Format("/{0}/picture", userID);
    if (size.size() == 1) return Format("/{0}/picture?width={1}", userID, size[0]);
    return Format("/{0}/picture?width={1}&height={2}", userID, size[0], size[1]);
}

void FBPhotoRes::setName(std::string_view name) {
    AbstractRes::setName(name);
    // Cuts off as many characters as the prefix has, without comparing them: "FBPhoto:42" leaves
    // "42". The minimum keeps substr from throwing on a shorter name, which leaves an empty URL
    // that SetUrl ignores.
    SetUrl(name.substr(std::min(name.size(), PREFIX_KEY.size())));
}

void FBPhotoRes::SetUrl(std::string_view url) {
    if (url.empty()) return;
    m_Url = url;
    // The hash covers the size as well, so "42" and "42?100&80" are cached as separate files.
    m_HashCode = "FBPhoto_" + std::to_string(Platform::StringHash(m_Url));
}

std::string FBPhotoRes::localResPath() const {
    return FilePath::persistentDataPath4Photo() + m_HashCode;
}

void FBPhotoRes::LoadAsync() {
    if (CheckLoadAble() && !name().empty()) DoLoadWork();
}

void FBPhotoRes::DoLoadWork() {
    setResState(eResState::kLoading);
    // The file has no expiry: as long as it exists, no request is sent.
    if (std::filesystem::exists(localResPath())) return ResMgr::S().PostIEnumeratorTask(this);

    const std::string address = Platform::FB::GraphAddress(URL2FBGetParam(m_Url));
    if (address.empty()) {
        Log::e("FBPhoto without a Graph API address. Url:" + m_Url);
        return OnResLoadFaild();
    }
    m_WWW = Platform::Http::Send({.url = address}, {this, &FBPhotoRes::OnGraphReply});
}

void FBPhotoRes::OnGraphReply(const Platform::HttpResponse& response) {
    m_WWW = {};
    // Null stands for both a failed request and a reply that is no picture; the log below tells
    // them apart.
    AssetPtr<Texture> photo = response.ok() ? Texture::Decode(response.body) : nullptr;
    if (!photo) {
        Log::e("FBPhoto Error:" + (response.ok() ? std::string("not a picture") : response.problem()));
        return OnResLoadFaild();
    }
    setAsset(std::move(photo));
    // Must follow setAsset, because WriteCache encodes the asset. It comes before the check for
    // users, so a photo released in the meantime is still cached for the next load.
    WriteCache();
    if (!needDownload()) {
        setAsset(nullptr);
        return OnResLoadFaild();
    }
    setResState(eResState::kReady);
}

void FBPhotoRes::WriteCache() const {
    const std::string path = localResPath();
    try {
        std::filesystem::remove(path);
        Platform::ReplaceFile(path, assetAs<Texture>()->EncodeToJPG());
    } catch (const std::exception& error) {
        Log::e(error);
        std::error_code ignored;
        // A failed write costs only the cache, not the photo in memory. Whatever was left at the
        // path goes, and the error code keeps this removal from throwing out of the handler.
        std::filesystem::remove(path, ignored);
    }
}

Routine FBPhotoRes::StartIEnumeratorTask(Action finishCallback) {
    if (refCount() > 0) {
        co_await NextFrame();
        ReadCache();
    }
    // Checked again because the last user may have let go during the frame waited above.
    if (refCount() <= 0) setAsset(nullptr);
    asset() ? setResState(eResState::kReady) : OnResLoadFaild();
    // Also reached after a failed read, since ReadCache catches its exceptions.
    finishCallback();
}

void FBPhotoRes::ReadCache() {
    const std::string path = localResPath();
    AssetPtr<Texture> photo;
    try {
        const std::optional<std::string> bytes = Platform::ReadFile(path);
        if (!bytes) return Log::e("WWW Error:No such file " + path);
        photo = Texture::Decode(*bytes);
    } catch (const std::exception& error) {
        // A folder in its place, no right to read it, too many open files: the load fails, and its slot in the
        // manager's queue is given back.
        return Log::e("WWW Error:" + std::string(error.what()));
    }
    if (!photo) {
        // A damaged file would fail every later load; without it the next one fetches the photo again.
        Log::e("FBPhoto cache is no picture, deleted. Url:" + m_Url);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return;
    }
    setAsset(std::move(photo));
}

void FBPhotoRes::OnReleaseRes() {
    m_WWW.Cancel();
    m_WWW = {};
    setAsset(nullptr);
}

void FBPhotoRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    // SetUrl ignores an empty URL, so without this a reused object could keep the former user's
    // photo.
    m_Url.clear();
    m_HashCode.clear();
}

}  // namespace Torvik
