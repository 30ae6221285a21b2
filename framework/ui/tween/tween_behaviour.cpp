/*
 * Starts an animation on request, at start-up or from a tool flag, and leaves the movement to the
 * derived class. The position version keeps one tween, which StopAnim kills and StartAnim
 * replaces. Its start position may be read from the node, but only once.
 */
#include "framework/ui/tween/tween_behaviour.h"

namespace Torvik {

void TweenBehaviour::Describe(Fields& fields) {
    fields("m_DebugFlag", m_DebugFlag)("m_AutoPlayOnStart", m_AutoPlayOnStart)("m_IsLoop", m_IsLoop);
}

void TweenBehaviour::Start() {
    if (m_AutoPlayOnStart) StartAnim();
}

void TweenBehaviour::OnValidate() {
    if (std::exchange(m_DebugFlag, false)) StartAnim();
}

void PositionTweenBehaviour::Describe(Fields& fields) {
    TweenBehaviour::Describe(fields);
    fields("m_DelayTime", m_DelayTime)("m_IsLocalPosition", m_IsLocalPosition);
    fields("m_AutoSyncStartPosition", m_AutoSyncStartPosition)("m_AdjustStartPosition", m_AdjustStartPosition);
    fields("m_StartPos", m_StartPos)("m_EndPosition", m_EndPosition)("m_Duration", m_Duration);
    fields("m_EaseMode", m_EaseMode)("m_V0", m_V0)("m_V1", m_V1);
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
    // Comes before the jump below, which would overwrite the position to be read.
    SyncStartPosition();
    StopAnim();
    if (m_IsLocalPosition) {
        if (m_AdjustStartPosition) node().setLocalPosition(m_StartPos);
        m_Tweener = Tweens::LocalMove(node(), m_EndPosition, m_Duration).SetEase(m_EaseMode, m_V0, m_V1);
    } else {
        if (m_AdjustStartPosition) node().setPosition(m_StartPos);
        m_Tweener = Tweens::Move(node(), m_EndPosition, m_Duration).SetEase(m_EaseMode);
    }
    // Zero or less falls back on m_DelayTime. The jump to the start position doesn't wait for the
    // delay.
    m_Tweener.SetDelay(delayTime > 0 ? delayTime : m_DelayTime);
}

void PositionTweenBehaviour::SyncStartPosition() {
    // Only the first call can read the position, so a later setStartPos is kept.
    if (std::exchange(m_HasInit, true) || !m_AutoSyncStartPosition) return;
    m_StartPos = m_IsLocalPosition ? node().localPosition() : node().position();
}

}  // namespace Torvik
