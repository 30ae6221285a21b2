/*
 * Runs simple endless motions on nodes: wiggling, throbbing, bobbing, rising and spinning. The
 * components keep their tweens where they need to end them or to tell that one is running.
 */
#include "game/widgets/anim/idle_anims.h"

#include "framework/core/util/random_helper.h"
#include "game/widgets/anim/anim.h"

namespace Meridel::Game {

EnumMembers MembersOf(AnimType) {
    using enum AnimType;
    static constexpr EnumMember kMembers[] = {{Rotate, "Rotate"}, {Scale, "Scale"}};
    return kMembers;
}

void SeqAnim::OnEnable() {
    m_Seq.Kill();
    m_Seq = Tweens::Sequence().SetLoops(Tween::kForever);
    if (m_Type == AnimType::Scale) {
        m_Seq.Append(Tweens::Scale(node(), 1.05f, 0.5f)).Append(Tweens::Scale(node(), 1, 0.5f));
    } else {
        m_Seq.Append(Tweens::PunchRotation(node(), {0, 0, 15}, 1, 4, 1));
    }
}

void SequenceAnim::Describe(Fields& fields) {
    fields("m_TrsPlay", m_TrsPlay)("m_Duration", m_Duration)("m_Angle", m_Angle);
}

void SequenceAnim::OnEnable() {
    if (!m_TrsPlay) m_TrsPlay = node();
    // Ends the earlier pair, or enabling again would set two pairs on the same node.
    Kill();
    m_Sequene = Anim::PlayPingPongMoveY(*m_TrsPlay, 0.4f, m_Duration);
    // Both sequences have four steps of m_Duration, so bobbing and rocking stay in time: 1.2 s a
    // round at 0.3. The rocking returns to angle zero.
    m_Sequene2 = Anim::Rock(*m_TrsPlay, Vector3(0), m_Angle, m_Duration).SetLoops(Tween::kForever);
}

void SequenceAnim::Kill() {
    m_Sequene.Kill();
    m_Sequene2.Kill();
}

Tween AnimMoveUp::Rise() {
    const auto end = static_cast<float>(RandomHelper::Range(160, 300));
    const float duration = RandomHelper::Range(3.5f, 5.f);
    // Height, duration and delay are drawn once for each call, so a looped tween repeats the same
    // values.
    return Tweens::LocalMoveY(node(), end, duration).SetDelay(RandomHelper::Range(0.6f, 1.2f));
}

void RotateSelf::StartRotate() {
    // A second request while it spins must not add another tween.
    if (m_Anim) return;
    m_Anim = Tweens::LocalRotate(node(), Vector3(0, 0, 360), 0.5f, RotateMode::FullTurns).SetLoops(Tween::kForever);
}

void RotateSelf::EndRotate() {
    if (m_Anim) Tweens::Kill(node());
}

}  // namespace Meridel::Game
