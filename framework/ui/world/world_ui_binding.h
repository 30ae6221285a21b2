#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/render/camera.h"

namespace Torvik {

/// Puts a UI node over a point of the scene, as the main camera sees it.
class WorldUIBinding {
public:
    enum class BindMode { None, Position, Transform };

    /// A node that is missing leaves it unbound.
    void Set(Ref<Node> ui, Vector3 position, Vector3 uiOffset, Vector3 worldOffset);
    void Set(Ref<Node> ui, Ref<Node> worldObj, Vector3 uiOffset, Vector3 worldOffset);

    [[nodiscard]] Vector3 worldOffset() const { return m_WorldOffset; }
    void setWorldOffset(Vector3 offset);
    [[nodiscard]] Vector3 uiOffset() const { return m_UIOffset; }
    void setUiOffset(Vector3 offset);
    /// Has the next step place the node even if the point has not moved.
    void SetDirty() { m_IsDirty = true; }

    /// One step. An exception is logged, and leaves the node where it was.
    void Update();
    /// Leaves `uiTarget` alone if nothing has changed since the last call.
    void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScene, Node& uiTarget,
                                  Vector3 offset = {});

private:
    void Bind(BindMode mode, Ref<Node> ui, Vector3 uiOffset, Vector3 worldOffset);

    Ref<Node> m_TargetUI;
    Ref<Node> m_TargetObject;
    Vector3 m_TargetPosition{0};
    Vector3 m_WorldOffset{0};
    Vector3 m_UIOffset{0};
    Vector3 m_OldPos{0};
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;
};

}  // namespace Torvik
