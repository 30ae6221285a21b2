/*
 * Poses a set of nodes from one clip at a time and reports the events that the clip passes. Begin
 * binds the clip, looks up a track for each target and shows the first pose; after that Advance
 * moves the clock, shows the pose and raises events. m_Targets keeps the nodes found for earlier
 * clips too, which is how a node that the current clip leaves alone gets back to rest.
 */
#include "platform/engine/render/animation/clip_player.h"

#include <algorithm>

namespace Platform {

ClipPlayer::Pose ClipPlayer::PoseOf(const Node& node) {
    return {node.localPosition(), node.localRotation(), node.localScale(), node.activeSelf()};
}

void ClipPlayer::Bind(const AnimationClip& clip) {
    for (const AnimationTrack& track : clip.tracks) {
        // A known path keeps its first rest pose, so binding in mid-play does not take a moved
        // node for a resting one. The flags below are only ever added to, since a later clip must
        // still undo what an earlier one moved.
        auto target = std::ranges::find(m_Targets, track.path, &Target::path);
        if (target == m_Targets.end()) {
            const Ref<Node> found = track.path.empty() ? Ref<Node>(node()) : node().Find(track.path);
            if (!found) continue;
            target = m_Targets.insert(target, {track.path, found, PoseOf(*found)});
        }
        target->moves |= !track.position.empty();
        target->turns |= !track.rotation.empty();
        target->scales |= !track.scale.empty();
        target->switches |= !track.active.empty();
    }
}

void ClipPlayer::Begin(AssetPtr<AnimationClip> clip, float normalizedTime, float fade) {
    m_Clip = std::move(clip);
    if (m_Clip) Bind(*m_Clip);
    m_Length = m_Clip ? m_Clip->length() : 0;
    m_Time = normalizedTime * m_Length;
    m_Fade = m_FadeLeft = fade;
    m_Settled = false;
    for (Target& target : m_Targets) {
        // Read before ShowPose moves anything, so a clip that cuts into a fade starts from the
        // blend then on show.
        if (target.node) target.fadingFrom = PoseOf(*target.node);
        target.track = nullptr;
        if (!m_Clip) continue;
        const auto track = std::ranges::find(m_Clip->tracks, target.path, &AnimationTrack::path);
        if (track != m_Clip->tracks.end()) target.track = &*track;
    }
    ShowPose();
}

void ClipPlayer::Advance(float seconds) {
    const double before = m_Time;
    m_Time += seconds;
    if (m_Settled || seconds == 0) return;
    m_FadeLeft = std::max(0.f, m_FadeLeft - std::abs(seconds));
    const bool loops = m_Clip && m_Clip->loop && m_Length > 0;
    // Set before ShowPose, whose hooks may call Begin: the false that Begin leaves here must
    // stand.
    m_Settled = !loops && m_FadeLeft == 0 && (seconds > 0 ? m_Time >= m_Length : m_Time <= 0);
    ShowPose();
    if (m_Clip && !m_Clip->events.empty()) RaiseEvents(before, m_Time);
}

void ClipPlayer::ShowPose() {
    const bool loops = m_Clip && m_Clip->loop && m_Length > 0;
    // Rounding down wraps backward play too: -0.25 in a loop of 1 second becomes 0.75.
    const auto time = static_cast<float>(loops ? m_Time - std::floor(m_Time / m_Length) * m_Length : m_Time);
    const float weight = m_Fade > 0 ? 1 - m_FadeLeft / m_Fade : 1;
    // By index, since switching a node on runs hooks that may start another clip.
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        if (m_Targets[i].node) Place(m_Targets[i], time, weight);
    }
}

void ClipPlayer::Place(const Target& target, float time, float weight) {
    const AnimationTrack* track = target.track;
    Pose pose = target.rest;
    if (track && !track->position.empty()) pose.position = track->Sample(track->position, time);
    if (track && !track->rotation.empty()) pose.rotation = FromEuler(track->Sample(track->rotation, time));
    if (track && !track->scale.empty()) pose.scale = track->Sample(track->scale, time);
    if (track && !track->active.empty()) pose.active = track->IsActiveAt(time);
    if (weight < 1) {
        pose.position = Lerp(target.fadingFrom.position, pose.position, weight);
        pose.rotation = glm::slerp(target.fadingFrom.rotation, pose.rotation, weight);
        pose.scale = Lerp(target.fadingFrom.scale, pose.scale, weight);
    }

    Node& node = *target.node;
    if (target.moves) node.setLocalPosition(pose.position);
    if (target.turns) node.setLocalRotation(pose.rotation);
    if (target.scales) node.setLocalScale(pose.scale);
    // Comes last, since its hooks may bind another clip and grow m_Targets, which would leave
    // `target` dangling.
    if (target.switches) node.SetActive(pose.active);
}

void ClipPlayer::RaiseEvents(double from, double to) {
    // Listeners may change the clip and its events.
    const AssetPtr<AnimationClip> clip = m_Clip;
    const double length = clip->loop ? m_Length : 0;
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
        double due = clip->events[i].time;
        // Moves a loop's event to its latest pass up to `to`. With length 2, an event at 0.5 and a
        // step from 1.9 to 2.6, it is due at 2.5 and is raised. A step over several loops raises
        // it once.
        if (length > 0) due += std::max(0.0, std::floor((to - due) / length)) * length;
        const bool atStart = due == 0 && from == 0;
        if ((due > from || atStart) && due <= to) onEvent(std::string(clip->events[i].functionName));
    }
}

}  // namespace Platform
