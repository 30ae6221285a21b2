#pragma once

#include "platform/base/core/signals.h"
#include "platform/engine/render/animation/animation_clip.h"
#include "platform/engine/scene/node.h"

namespace Platform {

/// What Animation and Animator share: poses the nodes below it by one clip at a time, in scaled time. What one of its
/// clips moves and the current one does not goes back to where it was at first.
class ClipPlayer : public Behaviour {
public:
    /// How often the clip has been played through: 0.5 is its middle, and a loop counts on past 1.
    [[nodiscard]] float normalizedTime() const { return m_Length > 0 ? static_cast<float>(m_Time / m_Length) : 1; }

    /// The function name of each event that the clip passes.
    Signal<std::string_view> onEvent;

protected:
    /// Finds the clip's nodes ahead of its use, and notes where they rest.
    void Bind(const AnimationClip& clip);
    /// A null clip is the rest pose. The current pose blends into the clip over `fade` seconds.
    void Begin(AssetPtr<AnimationClip> clip, float normalizedTime = 0, float fade = 0);
    void Advance(float seconds);

    /// Nothing will move any more until the next Begin.
    [[nodiscard]] bool isSettled() const { return m_Settled; }

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool active;
    };

    struct Target {
        std::string path;
        Ref<Node> node;
        Pose rest;
        Pose fadingFrom;
        const AnimationTrack* track = nullptr;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool switches = false;
    };

    static Pose PoseOf(const Node& node);
    static void Place(const Target& target, float time, float weight);
    void ShowPose();
    void RaiseEvents(double from, double to);

    std::vector<Target> m_Targets;
    AssetPtr<AnimationClip> m_Clip;
    float m_Length = 0;
    double m_Time = 0;
    float m_Fade = 0;
    float m_FadeLeft = 0;
    bool m_Settled = true;
};

}  // namespace Platform
