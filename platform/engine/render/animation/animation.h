#pragma once

#include "platform/engine/render/animation/clip_player.h"

namespace Platform {

/// Plays "clip" whenever it is enabled, unless "playOnEnable" is false, and that or one of "clips" on request.
class Animation final : public ClipPlayer {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    [[nodiscard]] const AssetPtr<AnimationClip>& clip() const { return m_DefaultClip; }
    void setClip(AssetPtr<AnimationClip> clip) { m_DefaultClip = std::move(clip); }
    void AddClip(AssetPtr<AnimationClip> clip) { m_Clips.push_back(std::move(clip)); }
    /// Null when it has none of that name.
    [[nodiscard]] AssetPtr<AnimationClip> GetClip(std::string_view name) const;

    /// Shows that clip, or `clip()` for no name, at that point at once and plays on. False when there is no such clip.
    bool Play(std::string_view name = {}, float normalizedTime = 0);
    /// Leaves the pose as it is.
    void Stop() { m_Playing = false; }
    [[nodiscard]] bool isPlaying() const { return m_Playing && !isSettled(); }
    /// 0 freezes the pose.
    [[nodiscard]] float speed() const { return m_Speed; }
    void setSpeed(float speed) { m_Speed = speed; }

private:
    AssetPtr<AnimationClip> m_DefaultClip;
    std::vector<AssetPtr<AnimationClip>> m_Clips;
    bool m_PlayOnEnable = true;
    float m_Speed = 1;
    bool m_Playing = false;
};

}  // namespace Platform
