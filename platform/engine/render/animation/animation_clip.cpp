/*
 * Reads keyframe tracks at a given time. Each lookup finds the first key later than that time and
 * works with it and the key before, so the lists must be in time order. Outside the keys, the
 * first or last value holds.
 */
#include "platform/engine/render/animation/animation_clip.h"

#include <algorithm>

namespace Platform {
namespace {

using Keys = std::vector<Keyframe<Vector3>>;

/// The harmonic mean of the slopes on both sides, which keeps a cubic curve from overshooting.
Vector3 SlopeAt(const Keys& keys, Keys::const_iterator key) {
    Vector3 slope(0);
    // The ends are tested first, since they lack a neighbour to read. Keys that share a time would
    // divide by zero, so they too get slope 0.
    if (key == keys.begin() || key + 1 == keys.end() || key[-1].time == key->time || key[1].time == key->time) {
        return slope;
    }
    const Vector3 before = (key->value - key[-1].value) / (key->time - key[-1].time);
    const Vector3 after = (key[1].value - key->value) / (key[1].time - key->time);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. With opposite signs or a flat side the key is a
        // turning point, and the slope stays 0.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

auto FirstAfter(const auto& keys, float time) {
    // Strictly later, so of two keys at the same time the second one counts from that moment on.
    return std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
}

float EndOf(const auto& keys) {
    return keys.empty() ? 0 : keys.back().time;
}

}  // namespace

void AnimationTrack::Describe(Fields& fields) {
    fields("path", path)("linear", linear)("position", position)("rotation", rotation)("scale", scale)("active",
                                                                                                       active);
}

Vector3 AnimationTrack::Sample(const Keys& keys, float time) const {
    const auto to = FirstAfter(keys, time);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;

    // Above zero, because `from` is not later than `time` and `to` is.
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    if (linear) return Lerp(from->value, to->value, t);
    // The part of a cubic Hermite curve that the slopes add. It vanishes at t = 0 and t = 1, so
    // the keys are met exactly.
    const Vector3 bend = (SlopeAt(keys, from) * (1 - t) - SlopeAt(keys, to) * t) * (span * t * (1 - t));
    return Lerp(from->value, to->value, t * t * (3 - 2 * t)) + bend;
}

bool AnimationTrack::IsActiveAt(float time) const {
    const auto next = FirstAfter(active, time);
    // Never blended: a value holds until the next key.
    return (next == active.begin() ? next : next - 1)->value;
}

float AnimationClip::length() const {
    float end = 0;
    for (const AnimationTrack& track : tracks) {
        end = std::max({end, EndOf(track.position), EndOf(track.rotation), EndOf(track.scale), EndOf(track.active)});
    }
    return end;
}

}  // namespace Platform
