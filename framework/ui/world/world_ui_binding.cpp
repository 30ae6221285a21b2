/*
 * Projects a scene point into the main camera's viewport, and from there to a world position of
 * the UI camera, where the node is put. Both forms of Set choose a mode and go through Bind, whose
 * setters mark the binding dirty. Update then does one step, and does nothing while the mode is
 * None.
 */
#include "framework/ui/world/world_ui_binding.h"

#include "framework/core/event/runner.h"
#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

void WorldUIBinding::Set(Ref<Node> ui, Vector3 position, Vector3 uiOffset, Vector3 worldOffset) {
    m_TargetPosition = position;
    Bind(ui ? BindMode::Position : BindMode::None, ui, uiOffset, worldOffset);
}

void WorldUIBinding::Set(Ref<Node> ui, Ref<Node> worldObj, Vector3 uiOffset, Vector3 worldOffset) {
    m_TargetObject = worldObj;
    Bind(ui && worldObj ? BindMode::Transform : BindMode::None, ui, uiOffset, worldOffset);
}

void WorldUIBinding::Bind(BindMode mode, Ref<Node> ui, Vector3 uiOffset, Vector3 worldOffset) {
    // Unbinding changes only the mode, which Update tests before it touches a node.
    m_BindMode = mode;
    if (mode == BindMode::None) return;
    m_TargetUI = ui;
    setUiOffset(uiOffset);
    setWorldOffset(worldOffset);
}

void WorldUIBinding::setWorldOffset(Vector3 offset) {
    m_WorldOffset = offset;
    SetDirty();
}

void WorldUIBinding::setUiOffset(Vector3 offset) {
    m_UIOffset = offset;
    SetDirty();
}

void WorldUIBinding::Update() {
    if (m_BindMode == BindMode::None) return;
    ERunner::Run([this] {
        // A followed node is read afresh at each step, while a fixed position stays as Set stored
        // it.
        const Vector3 source = m_BindMode == BindMode::Transform ? m_TargetObject->position() : m_TargetPosition;
        const Camera& uiCamera = *UIMgr::S().uiRoot()->uiCamera();
        ScenePosition2UIPosition(*Camera::main(), uiCamera, source + m_WorldOffset, *m_TargetUI, m_UIOffset);
    });
}

void WorldUIBinding::ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScene,
                                              Node& uiTarget, Vector3 offset) {
    const Vector3 position = uiCamera.ViewportToWorldPoint(sceneCamera.WorldToViewportPoint(posInScene));
    // m_UIOffset is not part of the compared position, so a change of it shows only because its
    // setter marks the binding dirty.
    if (!m_IsDirty && position == m_OldPos) return;
    m_IsDirty = false;
    m_OldPos = position;
    uiTarget.setPosition(position);
    // Drops the depth that the projection brought, so the local z comes from the offset alone:
    // (30, 40, 7) with offset (0, 10, 0) becomes (30, 50, 0).
    uiTarget.setLocalPosition(Vector3(Vector2(uiTarget.localPosition()), 0) + offset);
}

}  // namespace Torvik
