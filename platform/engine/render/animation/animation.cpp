/*
 * Picks a clip by name and hands it to the underlying player through Begin. Each Update then
 * advances it by the scaled frame time times the speed, until it is stopped or settled.
 */
#include "platform/engine/render/animation/animation.h"

#include <algorithm>

#include "platform/engine/game_time.h"

namespace Platform {

void Animation::Describe(Fields& fields) {
    fields("clip", m_DefaultClip)("clips", m_Clips)("playOnEnable", m_PlayOnEnable)("speed", m_Speed);
}

void Animation::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void Animation::Update() {
    if (isPlaying()) Advance(Time::deltaTime() * m_Speed);
}

AssetPtr<AnimationClip> Animation::GetClip(std::string_view name) const {
    const auto isNamed = [name](const AssetPtr<AnimationClip>& each) { return each && each->name() == name; };
    // The default clip wins over a listed one of the same name.
    if (isNamed(m_DefaultClip)) return m_DefaultClip;
    const auto found = std::ranges::find_if(m_Clips, isNamed);
    return found == m_Clips.end() ? nullptr : *found;
}

bool Animation::Play(std::string_view name, float normalizedTime) {
    AssetPtr<AnimationClip> chosen = name.empty() ? m_DefaultClip : GetClip(name);
    // An unknown name leaves whatever is playing untouched.
    if (!chosen) return false;
    m_Playing = true;
    Begin(std::move(chosen), normalizedTime);
    return true;
}

}  // namespace Platform
