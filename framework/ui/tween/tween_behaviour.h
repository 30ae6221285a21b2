#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {

/// An animation that a template sets up.
class TweenBehaviour : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    /// For tools: plays once when m_DebugFlag has been set.
    void OnValidate();

    virtual void StartAnim(float /*delayTime*/ = 0) {}
    virtual void StopAnim() {}

private:
    bool m_DebugFlag = false;
    bool m_AutoPlayOnStart = false;
    bool m_IsLoop = false;
};

/// Moves its node from one position to another.
class PositionTweenBehaviour final : public TweenBehaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override { SyncStartPosition(); }

    /// A delay above 0 replaces the template's.
    void StartAnim(float delayTime = 0) override;
    void StopAnim() override { m_Tweener.Kill(); }

    [[nodiscard]] Vector3 startPos() const { return m_StartPos; }
    void setStartPos(Vector3 position) { m_StartPos = position; }
    [[nodiscard]] Vector3 endPos() const { return m_EndPosition; }
    void setEndPos(Vector3 position) { m_EndPosition = position; }

private:
    void SyncStartPosition();

    float m_DelayTime = 0;
    bool m_IsLocalPosition = true;
    /// Takes the start position from where the node first stands.
    bool m_AutoSyncStartPosition = false;
    /// Jumps to the start position before it moves.
    bool m_AdjustStartPosition = true;
    Vector3 m_StartPos{0};
    Vector3 m_EndPosition{0};
    float m_Duration = 0.6f;
    Ease m_EaseMode = Ease::OutElastic;
    /// The ease's amplitude and period, for a local move.
    float m_V0 = 0.1f;
    float m_V1 = 0.3f;

    Tween m_Tweener;
    bool m_HasInit = false;
};

}  // namespace Torvik
