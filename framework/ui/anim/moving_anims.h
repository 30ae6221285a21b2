#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/canvas/controls/pointer_handlers.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {

/// Swings "m_Target" when its own node is pressed, ever less until it is still. Angles are in degrees.
class CircleRotateAnim final : public Behaviour, public PointerDownHandler {
public:
    Action OnFinish;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override { StartAction(); }

    void StartAction();

private:
    Routine Swing(float maxAngle, float decay);

    float m_MaxOffsetAngle = 45;
    /// What the swing loses in a second.
    float m_DecalFactor = 10;
    /// Of the swing's phase: 360 is one swing a second.
    float m_RotateSpeed = 10;
    bool m_RandomDecalFactor = false;
    Ref<Node> m_Target;

    float m_PreRotateAngle = 0;
};

/// Drifts its node across "m_Rect" on a wave, and then again on a new path.
class CloudAnim final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Rect", m_Rect)("m_SpeedX", m_SpeedX); }
    void Awake() override;
    void Update() override;

private:
    /// Gives the x at which the path begins.
    float ChoosePath();

    /// In the parent's space.
    Rect m_Rect;
    /// The greatest speed; the least is 30.
    float m_SpeedX = 10;

    /// The wave's height.
    float m_R = 5;
    float m_BaseY = 0;
    float m_CurrentSpeed = 0;
    Vector3 m_OriPosition{0};
};

/// Turns a card over, and at the next call back.
class FlipAnim final : public Behaviour {
public:
    static constexpr float kDuration = 0.3f;

    void Describe(Fields& fields) override { fields("m_FrontPage", m_FrontPage)("m_BackPage", m_BackPage); }

    /// Each half of the turn takes `duration`. Without an ease it takes the default one.
    void FlipPage(std::optional<Ease> ease = std::nullopt, float duration = kDuration);

private:
    Ref<Node> m_FrontPage;
    Ref<Node> m_BackPage;
    Tween m_Turn;
};

/// Spins "m_object", by default its own node, from the time it is enabled.
class RotateForever final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Null is its own node.
    Tween StartAnim(Ref<Node> target);

private:
    Ref<Node> m_Object;
    /// Seconds for one turn.
    float m_Duration = 5;
    /// Turns towards greater angles.
    bool m_Clockwise = true;
    bool m_YAxis = false;

    Tween m_Spin;
};

}  // namespace Torvik
