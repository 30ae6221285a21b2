/*
 * Moves nodes by stepping them itself or by tweens. The swing is a routine and the cloud runs in
 * Update, both advanced by the frame's delta time. The flip and the spin keep a tween's handle, so
 * that the next call to FlipPage or OnEnable can kill it.
 */
#include "framework/ui/anim/moving_anims.h"

#include <algorithm>
#include <cmath>

#include "framework/core/util/random_helper.h"
#include "platform/engine/game_time.h"

namespace Torvik {
namespace {

/// A whole number from `min` up to but not including `max`.
float DrawWhole(int min, int max) {
    return static_cast<float>(RandomHelper::Range(min, max));
}

}  // namespace

void CircleRotateAnim::Describe(Fields& fields) {
    fields("m_MaxOffsetAngle", m_MaxOffsetAngle)("m_DecalFactor", m_DecalFactor)("m_RotateSpeed", m_RotateSpeed);
    fields("m_RandomDecalFactor", m_RandomDecalFactor)("m_Target", m_Target);
}

void CircleRotateAnim::OnEnable() {
    // Angle and record are reset together, because Swing turns the target by the difference from
    // m_PreRotateAngle.
    if (m_Target) m_Target->setLocalEulerAngles(Vector3(0));
    m_PreRotateAngle = 0;
}

void CircleRotateAnim::StartAction() {
    float decay = m_DecalFactor;
    float maxAngle = m_MaxOffsetAngle;
    if (m_RandomDecalFactor) {
        // The draws are -5 to 4 and -10 to 9, so the defaults of 10 and 45 become 5 to 14 and 35
        // to 54. The floor of 2 keeps the decay positive, without which Swing would not end.
        decay = std::max(decay + DrawWhole(-5, 5), 2.f);
        maxAngle = std::max(maxAngle + DrawWhole(-10, 10), 5.f);
    }
    // A swing cut off here does not reach OnFinish. Its last angle stays in m_PreRotateAngle, and
    // the new swing, starting at sine 0, takes it back in its first step.
    StopAllRoutines();
    StartRoutine(Swing(maxAngle, decay));
}

Routine CircleRotateAnim::Swing(float maxAngle, float decay) {
    // With 45 and 10 the swing lasts 4.5 seconds. At 3 seconds and the default speed the angle is
    // 15 * sin(30 degrees) = 7.5.
    for (float elapsed = 0; elapsed * decay < maxAngle;) {
        const float angle = (maxAngle - elapsed * decay) * std::sin(glm::radians(elapsed * m_RotateSpeed));
        elapsed += Time::deltaTime();
        if (m_Target) {
            const float turn = angle - std::exchange(m_PreRotateAngle, angle);
            m_Target->setLocalRotation(m_Target->localRotation() * FromEuler({0, 0, turn}));
        }
        co_await NextFrame();
    }
    OnFinish();
}

void CloudAnim::Awake() {
    m_OriPosition = node().localPosition();
    // The returned start is not used: the first path begins where the node stands, if that is
    // inside m_Rect.
    ChoosePath();
}

void CloudAnim::Update() {
    constexpr float kRadiansPerUnit = 0.03f;
    const Vector3 position = node().localPosition();
    const float x = position.x + m_CurrentSpeed * Time::deltaTime();
    if (x >= m_Rect.min().x && x <= m_Rect.max().x) {
        node().setLocalPosition({x, m_BaseY + std::sin(x * kRadiansPerUnit) * m_R, position.z});
    } else {
        const float start = ChoosePath();
        node().setLocalPosition({start, m_BaseY, 0});
    }
}

float CloudAnim::ChoosePath() {
    // Draws 0 to 9, so 6 to 9 make four paths in ten run leftwards.
    const bool leftwards = RandomHelper::Range(0, 10) > 5;
    const float speed = std::trunc(RandomHelper::Range(30.f, m_SpeedX));
    m_CurrentSpeed = leftwards ? -speed : speed;
    // Counted from the position at Awake, so that the offsets do not add up from path to path.
    m_BaseY = m_OriPosition.y + DrawWhole(10, 100);
    m_R = RandomHelper::Range(15.f, m_Rect.height);
    return leftwards ? m_Rect.max().x : m_Rect.min().x;
}

void FlipAnim::FlipPage(std::optional<Ease> ease, float duration) {
    // What is left of a turn in progress would bring the page that is to go back into view.
    m_Turn.Kill();
    // Both scales are set outright, since a killed turn can leave either page part way.
    m_FrontPage->setLocalScale({1, 1, 1});
    m_BackPage->setLocalScale({0, 1, 1});
    const Tween hide = Tweens::ScaleX(*m_FrontPage, 0, duration);
    const Tween show = Tweens::ScaleX(*m_BackPage, 1, duration);
    if (ease) {
        hide.SetEase(*ease);
        show.SetEase(*ease);
    }
    m_Turn = Tweens::Sequence().Append(hide).Append(show);
    // Swapped while the tween still runs, so m_FrontPage is already the page that is coming into
    // view.
    std::swap(m_FrontPage, m_BackPage);
}

void RotateForever::Describe(Fields& fields) {
    fields("m_object", m_Object)("m_Duration", m_Duration)("clockwise", m_Clockwise)("y_Axis", m_YAxis);
}

void RotateForever::OnEnable() {
    // Without this, enabling again would put a second endless turn on the node.
    m_Spin.Kill();
    m_Spin = StartAnim(m_Object);
}

Tween RotateForever::StartAnim(Ref<Node> target) {
    Vector3 turn(0);
    turn[m_YAxis ? 1 : 2] = m_Clockwise ? 360 : -360;
    return Tweens::LocalRotate(target ? *target : node(), turn, m_Duration, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

}  // namespace Torvik
