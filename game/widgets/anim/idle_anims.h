#pragma once

#include "game/prelude.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {

enum class AnimType { Rotate, Scale };
EnumMembers MembersOf(AnimType);

/// Wiggles or throbs while it is enabled.
class SeqAnim final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Type", m_Type); }
    void OnEnable() override;
    void OnDisable() override { m_Seq.Kill(); }

private:
    AnimType m_Type = AnimType::Rotate;
    Tween m_Seq;
};

/// Bobs and rocks "m_TrsPlay", by default its own node, from the time it is enabled.
class SequenceAnim final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void Kill();

private:
    Ref<Node> m_TrsPlay;
    /// Of a quarter of the swing.
    float m_Duration = 0.3f;
    float m_Angle = 0;

    Tween m_Sequene;
    Tween m_Sequene2;
};

/// Floats up to a height chosen by chance, again and again.
class AnimMoveUp final : public Behaviour {
public:
    void Start() override { Rise().SetLoops(Tween::kForever); }

    /// Floats on from height to height, choosing anew each time.
    void PlayAnim() { Rise().OnComplete({this, &AnimMoveUp::PlayAnim}); }

private:
    Tween Rise();
};

/// Spins twice a second on request.
class RotateSelf final : public Behaviour {
public:
    void StartRotate();
    /// Ends all the node's tweens, if it is spinning.
    void EndRotate();

private:
    Tween m_Anim;
};

}  // namespace Meridel::Game
