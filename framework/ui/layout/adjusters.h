#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/tween/ease.h"

namespace Torvik {

/// Pops "m_Root" up at the pointer, growing towards the middle of the screen.
class PositionAdjuster final : public CanvasBehaviour {
public:
    void Describe(Fields& fields) override;
    void AdjustPosition();

private:
    Ref<RectTransform> m_Root;
    Vector2 m_Offset{0};
    float m_AnimTime = 0.2f;
    Ease m_AnimEase = Ease::OutQuint;
    Vector2 m_CenterVec{0.5f};
};

/// Keeps the size of another rectangle, plus an offset.
class SizeAdjuster final : public CanvasBehaviour {
public:
    void Describe(Fields& fields) override { fields("m_Target", m_Target)("m_Offset", m_Offset); }
    void Update() override;

private:
    Ref<RectTransform> m_Target;
    Vector2 m_Offset{0};
};

/// Sizes an orthographic camera to a reference resolution.
class CameraSizeAdjuster final : public Behaviour {
public:
    enum class MatchMode { Width, Height };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Adjust();

private:
    Vector2 m_ReferenceResolution{0};
    MatchMode m_MatchMode = MatchMode::Height;
    /// Widens the view until the other side of the reference fits too.
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100;
    Ref<Camera> m_Camera;
};

EnumMembers MembersOf(CameraSizeAdjuster::MatchMode);

}  // namespace Torvik
