/*
 * Builds resources from raw bytes, fetched over HTTP or read from a file on the device. LoadAsync
 * goes through OnDownLoadResult, which queues the routine; Fetch then gets the bytes and sets the
 * asset or raw asset. A failure is logged and leaves both unset, which EndLoad takes as a failed
 * load.
 */
#include "framework/res/kinds/url_res.h"

#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "framework/res/res_mgr.h"
#include "platform/base/files/files.h"
#include "platform/base/text/string_hash.h"
#include "platform/base/text/utf8.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/render/texture/texture.h"

namespace Torvik {

void UrlRes::setName(std::string_view name) {
    AbstractRes::setName(name);
    // "LocalMusic:a/b.mp3" gives "a/b.mp3". Without a colon, npos + 1 wraps to 0 and the whole
    // name is the address.
    SetUrl(name.substr(name.find(':') + 1));
}

void UrlRes::SetUrl(std::string_view url) {
    if (!url.empty()) m_Url = url;
}

void UrlRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_Url.clear();
}

void UrlRes::LoadAsync() {
    if (!CanLoad()) return;
    setResState(eResState::kLoading);
    OnDownLoadResult(true);
}

void UrlRes::OnDownLoadResult(bool result) {
    if (!result) return OnResLoadFaild();
    // With no holder left the state goes back to waiting, not to failed, and nothing is queued.
    if (!needDownload()) return setResState(eResState::kWaiting);
    ResMgr::S().PostIEnumeratorTask(this);
}

void UrlRes::LogFailure(std::string_view problem) const {
    Log::e("Res:{0}, WWW Errors:{1}", m_Url, problem);
}

std::string WebRes::localResPath() const {
    return FilePath::persistentDataPath4Photo() + "Photo_" + std::to_string(StringHash(url()));
}

Routine WebRes::Fetch() {
    m_WWW = Http::Send({.url = url()});
    while (!m_WWW.isDone()) co_await NextFrame();

    // Moving the task out resets m_WWW, while the local copy keeps the body alive for Decode,
    // which only gets a view of it.
    const HttpTask request = std::exchange(m_WWW, {});
    if (!request.response().ok()) {
        LogFailure(request.response().problem());
    } else if (needDownload()) {
        Decode(request.response().body);
    }
}

void NetImageRes::Decode(std::string_view bytes) {
    setAsset(Texture::Decode(bytes));
    if (!asset()) LogFailure("Not an image");
}

void NetTextRes::Decode(std::string_view bytes) {
    setRawAsset(Utf8::IsValid(bytes) ? std::string(bytes) : Utf8::Encode(Utf8::Decode(bytes)));
}

Routine LocalAudioRes::Fetch() {
    co_await NextFrame();
    std::optional<std::string> bytes;
    try {
        bytes = ReadFile(url());
    } catch (const std::exception& error) {
        // A folder in its place, no right to read it, too many open files: a request that reports an error.
        co_return LogFailure(error.what());
    }
    // The optional still counts as filled after its string is moved out, so the next line can tell
    // a bad sound from a missing file.
    if (bytes) setAsset(AudioClip::FromBytes(std::move(*bytes)));
    if (!asset()) LogFailure(bytes ? "Not a sound" : "No such file");
}

}  // namespace Torvik
