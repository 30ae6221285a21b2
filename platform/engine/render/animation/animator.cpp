/*
 * Runs a state machine on top of the clip player. Each Update takes at most one due transition and
 * then advances the current state, which m_State holds as an index. States and parameters are
 * looked up by name, and transitions test the parameters, which are all kept as floats.
 */
#include "platform/engine/render/animation/animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/game_time.h"

namespace Platform {
namespace {

void WarnOfMissing(std::string_view kind, std::string_view name, const Node& node) {
    LogSink::Write(LogType::Warning, fmt::format("The animator of {} has no {} \"{}\"", node.name(), kind, name));
}

}  // namespace

EnumMembers MembersOf(Animator::Test) {
    using enum Animator::Test;
    static constexpr EnumMember kMembers[] = {{True, "True"}, {False, "False"}, {Greater, "Greater"},
                                              {Less, "Less"}, {Equal, "Equal"}, {NotEqual, "NotEqual"}};
    return kMembers;
}

void Animator::Describe(Fields& fields) {
    fields("parameters", m_Parameters)("states", m_States)("transitions", m_Transitions)("speed", m_Speed);
}

void Animator::Awake() {
    for (const State& state : m_States) {
        if (state.clip) Bind(*state.clip);
    }
}

void Animator::OnEnable() {
    // The first state in the list is the one to start in.
    if (!m_States.empty()) Play(m_States.front().name);
}

void Animator::Update() {
    // The lookup of the state's speed below needs at least one state.
    if (m_States.empty() || m_InPlayback) return;
    // The order of the list is the priority: the first transition that is due wins.
    const auto due = std::ranges::find_if(m_Transitions, [this](const Transition& each) { return IsDue(each); });
    if (due != m_Transitions.end()) Take(*due);
    // Comes after Take, so a new state's own speed counts at once. A frame of 0.02 s at speed 2 in
    // a state of speed 0.5 advances by 0.02 s.
    Advance(Time::deltaTime() * m_Speed * m_States[m_State].speed);
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::name);
    if (found == m_Parameters.end()) return WarnOfMissing("parameter", name, node());
    found->value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::name);
    // An unknown parameter reads as 0 without a warning, so a False test on it holds and a True
    // test fails.
    return found == m_Parameters.end() ? 0 : found->value;
}

std::string_view Animator::stateName() const {
    return m_States.empty() ? std::string_view() : m_States[m_State].name;
}

void Animator::Enter(std::string_view state, float normalizedTime, float fade) {
    const auto found = std::ranges::find(m_States, state, &State::name);
    // An unknown name leaves the current state running.
    if (found == m_States.end()) return WarnOfMissing("state", state, node());
    m_State = static_cast<std::size_t>(found - m_States.begin());
    Begin(found->clip, normalizedTime, fade);
}

bool Animator::IsDue(const Transition& transition) const {
    // An empty `from` matches any state but the target itself, which would otherwise restart in
    // every frame while the conditions hold. A transition that names its own state in `from` may
    // restart it.
    const bool leavesHere = transition.from.empty() ? transition.to != stateName() : transition.from == stateName();
    // With no conditions, all_of is true and the exit time alone decides.
    return leavesHere && normalizedTime() >= transition.exitTime &&
           std::ranges::all_of(transition.when, [this](const Condition& each) { return Holds(each); });
}

bool Animator::Holds(const Condition& condition) const {
    const float value = GetFloat(condition.parameter);
    switch (condition.is) {
        case Test::True: return value != 0;
        case Test::False: return value == 0;
        case Test::Greater: return value > condition.value;
        case Test::Less: return value < condition.value;
        case Test::Equal: return value == condition.value;
        case Test::NotEqual: return value != condition.value;
    }
    return false;
}

void Animator::Take(const Transition& transition) {
    // Uses up the triggers that this transition names, so that one setting does not fire again in
    // a later frame. Other triggers stay set, and plain parameters keep their values.
    for (const Condition& condition : transition.when) {
        const auto used = std::ranges::find(m_Parameters, condition.parameter, &Parameter::name);
        if (used != m_Parameters.end() && used->trigger) used->value = 0;
    }
    Enter(transition.to, 0, transition.fade);
}

}  // namespace Platform
