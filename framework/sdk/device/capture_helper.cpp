#include "framework/sdk/device/capture_helper.h"

#include "framework/core/event/event_system.h"
#include "framework/core/files/file_path.h"
#include "framework/core/log/log.h"
#include "framework/ui/manager/ui_mgr.h"
#include "platform/base/core/main_thread.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/files/files.h"
#include "platform/base/text/format.h"
#include "platform/base/text/string_hash.h"
#include "platform/engine/game_time.h"
#include "platform/engine/render/rendering.h"
#include "platform/engine/screen.h"
#include "platform/host/host.h"

namespace Torvik {
namespace CaptureHelper {
namespace {

/// Points a camera at a picture of the screen's size for as long as it lives.
class TemporaryTarget {
public:
    explicit TemporaryTarget(Camera& camera)
        : m_Camera(camera),
          m_Earlier(camera.targetTexture()),
          m_Target(RenderTexture::GetTemporary(Screen::width(), Screen::height())) {
        camera.setTargetTexture(m_Target);
    }
    TemporaryTarget(const TemporaryTarget&) = delete;
    TemporaryTarget& operator=(const TemporaryTarget&) = delete;
    ~TemporaryTarget() {
        m_Camera.setTargetTexture(m_Earlier);
        RenderTexture::ReleaseTemporary(std::move(m_Target));
    }

    [[nodiscard]] AssetPtr<Texture> Shoot() const {
        m_Camera.Render();
        return m_Target->ReadPixels();
    }

private:
    Camera& m_Camera;
    AssetPtr<RenderTexture> m_Earlier;
    AssetPtr<RenderTexture> m_Target;
};

/// Sees to it that what was hidden for a capture comes back.
class CaptureEnd {
public:
    explicit CaptureEnd(bool owed) : m_Owed(owed) {}
    CaptureEnd(const CaptureEnd&) = delete;
    CaptureEnd& operator=(const CaptureEnd&) = delete;
    /// A stopped routine is freed where no listener may run.
    ~CaptureEnd() {
        if (m_Owed) MainThread::Post(&SendEvent);
    }

    void Send() {
        if (std::exchange(m_Owed, false)) Guarded(&SendEvent);
    }

private:
    static void SendEvent() { EventSystem::S().Send(EngineEventID::OnShareCaptureEnd); }

    bool m_Owed;
};

}  // namespace

Routine Capture(Ref<Camera> camera, bool autoSave, PictureListener listener) {
    if (!listener || !camera) co_return;
    co_await WaitForEndOfFrame();

    AssetPtr<Texture> picture;
    std::string path;
    Guarded([&] {
        picture = TemporaryTarget(*camera).Shoot();
        if (!autoSave) return;
        const std::string file = GetTextureSavePath(*camera);
        ReplaceFile(file, picture->EncodeToJPG());
        path = file;
        Log::i("Success Save Capture to:{0}", path);
    });
    listener(picture, path);
}

Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, FileCallback callBack,
                             bool sendEvent) {
    CaptureEnd end(sendEvent);
    co_await WaitForEndOfFrame();

    const Vector4 area(capX, capY, width, height);
    AssetPtr<Texture> picture;
    Guarded([&] { picture = Rendering::S().CaptureScreen({area.x, area.y, area.z, area.w}); });
    end.Send();

    std::string path;
    const bool saved = picture && Guarded([&] {
                           path = GetTextureSavePath(prefixName);
                           ReplaceFile(path, picture->EncodeToJPG());
                       });
    callBack(saved, path);
}

Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, FileCallback callBack,
                             bool sendEvent) {
    Vector3 corner{};
    Vector3 size{};
    const bool located = Guarded([&] {
        const Camera& camera = *UIMgr::S().uiRoot()->uiCamera();
        corner = camera.WorldToScreenPoint(leftBottom->position());
        size = camera.WorldToScreenPoint(topRight->position()) - corner;
    });
    if (!located) co_return callBack(false, {});

    if (sendEvent) Guarded([] { EventSystem::S().Send(EngineEventID::OnShareCaptureBegin); });
    co_await CaptureScreenTexture(std::move(prefixName), SaturatingCast(corner.x), SaturatingCast(corner.y),
                                  SaturatingCast(size.x), SaturatingCast(size.y), std::move(callBack), sendEvent);
}

std::string GetTextureSavePath(const Camera& camera) {
    return GetTextureSavePath(Format("{0}{1}", camera.node().name(), Time::frameCount()));
}

std::string GetTextureSavePath(std::string_view prefixName) {
    return Format("{0}{1}.jpg", persistentDataPath4Capture(),
                  StringHash(std::string(prefixName) + Host::appIdentifier()));
}

std::string persistentDataPath4Capture() {
    return FilePath::GetPersistentPath("Capture/");
}

}  // namespace CaptureHelper

void CaptureHelperTester::Awake() {
    StartRoutine(
        CaptureHelper::Capture(UIMgr::S().uiRoot()->uiCamera(), false, {this, &CaptureHelperTester::OnCaptureFinish}));
}

}  // namespace Torvik
