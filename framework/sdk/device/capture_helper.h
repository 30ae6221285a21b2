#pragma once

#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/render/camera.h"

namespace Torvik {

/// Takes pictures at the end of the frame. Start the routines on a behaviour; a failure is logged.
namespace CaptureHelper {

/// After a failure it gets what there is: the picture may be null, and the path empty.
using PictureListener = Delegate<void(const AssetPtr<Texture>& picture, const std::string& path)>;
using FileCallback = Delegate<void(bool saved, const std::string& path)>;

/// What one camera sees, at the screen's size; `autoSave` also writes it as a JPEG file.
Routine Capture(Ref<Camera> camera, bool autoSave, PictureListener listener);
/// Writes an area of the screen as a JPEG file. With `sendEvent`, OnShareCaptureEnd is sent once the pixels have been
/// read, and also if that fails or the routine is stopped.
Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, FileCallback callBack,
                             bool sendEvent);
/// The same for the area between two points of the UI, after OnShareCaptureBegin.
Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, FileCallback callBack,
                             bool sendEvent);

/// Another for each frame.
std::string GetTextureSavePath(const Camera& camera);
/// Always the same for one prefix.
std::string GetTextureSavePath(std::string_view prefixName);
/// Ends in a slash; the folder is made if it is missing.
std::string persistentDataPath4Capture();

}  // namespace CaptureHelper

/// Shows what the UI camera saw in its first frame.
class CaptureHelperTester final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Image", m_Image); }
    void Awake() override;

private:
    void OnCaptureFinish(const AssetPtr<Texture>& tex, const std::string& /*path*/) { m_Image->setTexture(tex); }

    Ref<RawImage> m_Image;
};

}  // namespace Torvik
