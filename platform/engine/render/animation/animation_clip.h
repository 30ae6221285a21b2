#pragma once

#include <string>
#include <vector>

#include "platform/engine/assets/asset.h"

namespace Platform {

template <class T>
struct Keyframe {
    /// Seconds.
    float time = 0;
    T value{};
    void Describe(Fields& fields) { fields("time", time)("value", value); }
};

/// The keys of one node, each list in the order of time. Values are local, and rotations are angles in degrees.
struct AnimationTrack {
    void Describe(Fields& fields);

    /// The value of `keys`, which is not empty, at `time`. Unless the track is linear, the curve is smooth, comes to
    /// rest at its ends and turning points, and never overshoots a key.
    [[nodiscard]] Vector3 Sample(const std::vector<Keyframe<Vector3>>& keys, float time) const;
    /// For a track that has `active` keys.
    [[nodiscard]] bool IsActiveAt(float time) const;

    /// From the animated node; empty for that node itself.
    std::string path;
    bool linear = false;
    std::vector<Keyframe<Vector3>> position;
    std::vector<Keyframe<Vector3>> rotation;
    std::vector<Keyframe<Vector3>> scale;
    std::vector<Keyframe<bool>> active;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    void Describe(Fields& fields) { fields("time", time)("functionName", functionName); }
};

/// Keyed motion of a node and the nodes below it:
///
///     {"loop": true, "tracks": [{"path": "Body/Arm", "rotation": [{"time": 0, "value": [0, 0, 40]},
///                                                                 {"time": 0.4, "value": [0, 0, -60]}]}]}
class AnimationClip final : public Asset {
public:
    void Describe(Fields& fields) override { fields("loop", loop)("tracks", tracks)("events", events); }

    /// The time of its last key, in seconds.
    [[nodiscard]] float length() const;

    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace Platform
