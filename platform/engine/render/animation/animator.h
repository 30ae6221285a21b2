#pragma once

#include "platform/engine/render/animation/clip_player.h"

namespace Platform {

/// A machine whose states play clips. It enters the first state whenever it is enabled.
///
///     {"parameters": [{"name": "remove"}],
///      "states": [{"name": "Idle", "clip": "MinerIdle"}, {"name": "Tip", "clip": "MinerTip", "speed": 2}],
///      "transitions": [{"from": "Idle", "to": "Tip", "when": [{"parameter": "remove"}], "fade": 0.1},
///                      {"from": "Tip", "to": "Idle", "when": [{"parameter": "remove", "is": "False"}], "exitTime":
///                      1}]}
class Animator final : public ClipPlayer {
public:
    enum class Test { True, False, Greater, Less, Equal, NotEqual };

    /// Bools, ints, floats and triggers are all numbers.
    struct Parameter {
        std::string name;
        float value = 0;
        /// Goes back to false when a transition has used it.
        bool trigger = false;
        void Describe(Fields& fields) { fields("name", name)("value", value)("trigger", trigger); }
    };

    struct State {
        std::string name;
        /// None is the rest pose.
        AssetPtr<AnimationClip> clip;
        float speed = 1;
        void Describe(Fields& fields) { fields("name", name)("clip", clip)("speed", speed); }
    };

    struct Condition {
        std::string parameter;
        Test is = Test::True;
        float value = 0;
        void Describe(Fields& fields) { fields("parameter", parameter)("is", is)("value", value); }
    };

    struct Transition {
        /// Empty for any other state.
        std::string from;
        std::string to;
        std::vector<Condition> when;
        /// The normalized time that the state must have reached.
        float exitTime = 0;
        /// Seconds.
        float fade = 0;
        void Describe(Fields& fields) {
            fields("from", from)("to", to)("when", when)("exitTime", exitTime)("fade", fade);
        }
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Setting a parameter that does not exist is a warning in the log; reading it gives 0.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const { return SaturatingCast(GetFloat(name)); }
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Enters a state at once. An unknown one is a warning in the log.
    void Play(std::string_view state, float normalizedTime = 0) { Enter(state, normalizedTime, 0); }
    /// Empty when it has no states.
    [[nodiscard]] std::string_view stateName() const;

    [[nodiscard]] float speed() const { return m_Speed; }
    void setSpeed(float speed) { m_Speed = speed; }
    /// In playback it stands still, and only Play changes the pose.
    void StartPlayback() { m_InPlayback = true; }
    void StopPlayback() { m_InPlayback = false; }

private:
    void Enter(std::string_view state, float normalizedTime, float fade);
    [[nodiscard]] bool IsDue(const Transition& transition) const;
    [[nodiscard]] bool Holds(const Condition& condition) const;
    void Take(const Transition& transition);

    std::vector<Parameter> m_Parameters;
    std::vector<State> m_States;
    std::vector<Transition> m_Transitions;
    float m_Speed = 1;
    std::size_t m_State = 0;
    bool m_InPlayback = false;
};

EnumMembers MembersOf(Animator::Test);

}  // namespace Platform
