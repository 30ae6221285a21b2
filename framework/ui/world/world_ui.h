#pragma once

#include <optional>

#include "framework/ui/world/world_ui_binding.h"

namespace Torvik {

/// Keeps "m_TargetUI" over a point of the scene while that is on or near the screen. Each setter binds afresh.
class WorldUI : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;
    /// For a tool that has written its fields.
    void OnValidate() { UpdateBinding(); }

    [[nodiscard]] Ref<Node> targetUI() const { return m_TargetUI; }
    void setTargetUI(Ref<Node> target) { Rebind(m_TargetUI, target); }
    /// Added to the point, in the scene's units.
    [[nodiscard]] Vector3 worldOffset() const { return m_WorldOffset; }
    void setWorldOffset(Vector3 offset) { Rebind(m_WorldOffset, offset); }
    /// Added to the target's local position.
    [[nodiscard]] Vector3 uiOffset() const { return m_UIOffset; }
    void setUiOffset(Vector3 offset) { Rebind(m_UIOffset, offset); }
    /// How far in front of the camera the point was at the last test.
    [[nodiscard]] float zPos() const { return m_ViewPos.z; }

    /// Does nothing without a target.
    void UpdateBinding();
    /// Has the target placed in this frame, wherever the point is.
    void SetDirty();
    /// Places the target at once, without waiting for LateUpdate.
    void PlaceNow();
    /// Within the main camera's view, or a fifth of it beyond an edge. The depth does not count.
    bool IsWorldPositionInView(Vector3 pos);

protected:
    virtual void OnWorldUIBinding() {}
    /// Asked once a frame while there is a binding.
    virtual bool IsNeedUpdate() { return false; }

    /// Binds the target to a position or a node.
    template <class Followed>
    void BindTo(const Followed& followed) {
        if (!m_Binding) m_Binding.emplace();
        m_Binding->Set(m_TargetUI, followed, m_UIOffset, m_WorldOffset);
    }

    template <class T>
    void Rebind(T& setting, const T& value) {
        setting = value;
        UpdateBinding();
    }

private:
    Ref<Node> m_TargetUI;
    Vector3 m_WorldOffset{0};
    Vector3 m_UIOffset{0};
    Vector3 m_ViewPos{0};
    bool m_IsDirty = false;
    std::optional<WorldUIBinding> m_Binding;
};

class WorldUIBindPos : public WorldUI {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vector3 followPosition() const { return m_FollowPosition; }
    void setFollowPosition(Vector3 position) { Rebind(m_FollowPosition, position); }

protected:
    void OnWorldUIBinding() override { BindTo(m_FollowPosition); }
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }

private:
    Vector3 m_FollowPosition{0};
};

class WorldUIBindTransform : public WorldUI {
public:
    void Describe(Fields& fields) override;

    /// With null, the target stops following.
    [[nodiscard]] Ref<Node> followTransform() const { return m_FollowObject; }
    void setFollowTransform(Ref<Node> followed) { Rebind(m_FollowObject, followed); }

protected:
    void OnWorldUIBinding() override;
    bool IsNeedUpdate() override { return m_FollowObject && IsWorldPositionInView(m_FollowObject->position()); }

private:
    Ref<Node> m_FollowObject;
};

}  // namespace Torvik
