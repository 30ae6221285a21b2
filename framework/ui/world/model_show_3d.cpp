/*
 * Joins a camera and a UI image through a render texture, and hands the camera to the manager. It
 * then hangs under the manager's node, so OnDestroy has to destroy it separately.
 */
#include "framework/ui/world/model_show_3d.h"

#include "framework/ui/manager/panel_types.h"
#include "framework/ui/manager/ui_tools.h"

namespace Torvik {

void ModelShow3D::Awake() {
    m_RenderTexture = m_Config.Allocate();
    m_Camera->setTargetTexture(m_RenderTexture);
    m_Image->setTexture(m_RenderTexture);
    ModelShow3DMgr::S().AddModelShow(*this);
}

void ModelShow3D::OnDestroy() {
    if (m_Camera) cameraRoot().Destroy();
    if (m_Image) m_Image->setTexture(nullptr);
    if (m_RenderTexture) RenderTexture::ReleaseTemporary(std::move(m_RenderTexture));
}

void ModelShow3DMgr::AddModelShow(ModelShow3D& target) {
    Node& camera = target.cameraRoot();
    camera.SetParent(&node());
    camera.setPosition(RequestNextPosition());
    camera.setLocalScale(Vector3(1));
    UITools::SetGameObjectLayer(node(), LayerDefine::LAYER_AVATAR_SHOW);
}

Vector3 ModelShow3DMgr::RequestNextPosition() {
    // The new camera is already a child here, so a count of 1 means it is alone: it gets x = 100
    // by default, the next one 200.
    m_NextCount = node().childCount() == 1 ? 1 : m_NextCount + 1;
    return {static_cast<float>(m_NextCount) * static_cast<float>(m_OffsetX), 0, 0};
}

}  // namespace Torvik
