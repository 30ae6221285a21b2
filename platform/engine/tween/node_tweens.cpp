/*
 * Builds the tweens that move, turn, scale and punch a node. Each public function pairs one of the
 * property constants with a helper. Straight lines and single axes become tweens of a plain value,
 * while jumps, turns and punches run through PathTrack, which notes the start value in Begin and
 * writes a point of its path on every Apply.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/tween/tween.h"

namespace Platform::Tweens {
namespace {

// A getter and its matching setter, so that one helper serves both world and local properties.
template <class T>
struct NodeProperty {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

// Tracks and lambdas keep references to these constants, so they need static storage; a temporary
// passed instead would dangle once the tween runs.
constexpr NodeProperty<Vector3> kPosition{&Node::position, &Node::setPosition};
constexpr NodeProperty<Vector3> kLocalPosition{&Node::localPosition, &Node::setLocalPosition};
constexpr NodeProperty<Vector3> kLocalScale{&Node::localScale, &Node::setLocalScale};
constexpr NodeProperty<Vector3> kLocalAngles{&Node::localEulerAngles, &Node::setLocalEulerAngles};
constexpr NodeProperty<Quaternion> kRotation{&Node::rotation, &Node::setRotation};
constexpr NodeProperty<Quaternion> kLocalRotation{&Node::localRotation, &Node::setLocalRotation};

/// Takes a property along `path(start value, relative, progress)`.
template <class T, class Path>
class PathTrack final : public Track {
public:
    PathTrack(Node& node, const NodeProperty<T>& property, Path path)
        : m_Node(node), m_Property(property), m_Path(path) {}

    // The start is read here and not in the constructor, so a delayed tween sets out from where
    // the node is by then.
    void Begin(bool relative) override {
        m_Start = (m_Node.*m_Property.get)();
        m_Relative = relative;
    }
    // Computed from the saved start and not from the current value, so progress may jump or run
    // backwards without error building up. It also overwrites whatever else has set the property.
    void Apply(float progress) override { (m_Node.*m_Property.set)(m_Path(m_Start, m_Relative, progress)); }

private:
    Node& m_Node;
    const NodeProperty<T>& m_Property;
    Path m_Path;
    T m_Start;
    bool m_Relative = false;
};

// `path` is a template parameter so that each lambda is stored in the track as its own type.
template <class T, class Path>
Tween Along(Node& node, const NodeProperty<T>& property, float duration, Path path) {
    return Play<PathTrack<T, Path>>(&node, duration, node, property, path);
}

Tween Line(Node& node, const NodeProperty<Vector3>& property, Vector3 end, float duration) {
    return Property(node, property.get, property.set, end, duration);
}

/// Leaves the other two axes to whoever else moves them.
Tween OneAxis(Node& node, const NodeProperty<Vector3>& property, int axis, float end, float duration) {
    const auto get = [&node, &property, axis] { return (node.*property.get)()[axis]; };
    const auto set = [&node, &property, axis](float value) {
        // Read again for each write, as a vector saved at the start would undo movement along the
        // other axes.
        Vector3 vector = (node.*property.get)();
        vector[axis] = value;
        (node.*property.set)(vector);
    };
    return To(&node, get, set, end, duration);
}

Tween Hop(Node& node, const NodeProperty<Vector3>& property, Vector3 end, float height, int jumps, float duration) {
    const auto path = [=](Vector3 start, bool relative, float progress) {
        // The share of the current hop that is done. With 2 jumps, progress 0.25 is the middle of
        // the first hop, and 0.5 and 1 give 0, on the ground. Fewer than 1 jump counts as 1.
        const float hop = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
        // 4 * hop * (1 - hop) is a parabola that is 0 at both ends of a hop and 1 in its middle,
        // so `height` is the top of each hop above the straight line.
        return glm::mix(start, relative ? start + end : end, progress) + Vector3(0, 4 * height * hop * (1 - hop), 0);
    };
    // Linear in place of the default ease, so that all hops last equally long unless the caller
    // sets another ease.
    return Along(node, property, duration, path).SetEase(Ease::Linear);
}

/// The same turn, by -180 to 180 degrees about each axis.
Vector3 ShortestTurn(Vector3 degrees) {
    // 270 degrees become 270 - 360 * 1 = -90.
    return degrees - 360.f * glm::round(degrees / 360.f);
}

Tween Turn(Node& node, const NodeProperty<Quaternion>& property, Vector3 angles, float duration, RotateMode mode) {
    return Along(node, property, duration, [=](Quaternion start, bool relative, float progress) {
        // Multiplying on the right turns the node about its own axes, whether or not the tween is
        // relative.
        if (mode == RotateMode::LocalAxisAdd) return start * FromEuler(angles * progress);
        const Vector3 from = ToEuler(start);
        // A relative tween takes `angles` as the turn itself, any other as the angles to end at.
        Vector3 turn = relative ? angles : angles - from;
        // From 10 to 350 degrees the difference is 340, which Shortest makes -20. Relative turns
        // are left whole, so they can go round more than once.
        if (mode == RotateMode::Shortest && !relative) turn = ShortestTurn(turn);
        return FromEuler(from + turn * progress);
    });
}

// Blends the rotations themselves and takes the shorter way round, so it can't make more than half
// a turn, unlike Turn. A relative `end` is applied about the node's own axes.
Tween Arc(Node& node, const NodeProperty<Quaternion>& property, Quaternion end, float duration) {
    return Along(node, property, duration, [=](Quaternion start, bool relative, float progress) {
        return glm::slerp(start, relative ? start * end : end, progress);
    });
}

Tween Punch(Node& node, const NodeProperty<Vector3>& property, Vector3 punch, float duration, int vibrato,
            float elasticity) {
    // A whole number of half swings, so that the sine is back at 0 when the tween ends. A vibrato
    // of 10 over 0.5 seconds makes 5; there are at least 2, one each way.
    const float halfSwings = std::max(2.f, std::floor(static_cast<float>(vibrato) * duration));
    const float firstPeak = 0.5f / halfSwings;
    const auto path = [=](Vector3 start, bool, float progress) {
        // The second factor stays at 1 up to the first peak and then falls evenly to 0. With 5
        // half swings that peak comes at progress 0.1, where the full punch is reached.
        const float swing = std::sin(progress * halfSwings * kPi) * std::min(1.f, (1 - progress) / (1 - firstPeak));
        // Elasticity scales only the swings to the far side: at 0 the value never passes behind
        // its start, at 1 it swings back undiminished but for the fading.
        return start + punch * (swing < 0 ? swing * std::clamp(elasticity, 0.f, 1.f) : swing);
    };
    // Linear keeps the swings evenly spaced; the fading is already part of the path.
    return Along(node, property, duration, path).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Node& node, Vector3 end, float duration) {
    return Line(node, kPosition, end, duration);
}

// The axis is the world's, so under a turned parent several local coordinates may change.
Tween MoveX(Node& node, float end, float duration) {
    return OneAxis(node, kPosition, 0, end, duration);
}

Tween MoveY(Node& node, float end, float duration) {
    return OneAxis(node, kPosition, 1, end, duration);
}

Tween MoveZ(Node& node, float end, float duration) {
    return OneAxis(node, kPosition, 2, end, duration);
}

Tween Jump(Node& node, Vector3 end, float height, int jumps, float duration) {
    return Hop(node, kPosition, end, height, jumps, duration);
}

// The end is in the parent's space, so the node still follows its parent on the way.
Tween LocalMove(Node& node, Vector3 end, float duration) {
    return Line(node, kLocalPosition, end, duration);
}

Tween LocalMoveX(Node& node, float end, float duration) {
    return OneAxis(node, kLocalPosition, 0, end, duration);
}

Tween LocalMoveY(Node& node, float end, float duration) {
    return OneAxis(node, kLocalPosition, 1, end, duration);
}

Tween LocalMoveZ(Node& node, float end, float duration) {
    return OneAxis(node, kLocalPosition, 2, end, duration);
}

// The hops rise along the parent's y axis, where those of Jump rise along the world's.
Tween LocalJump(Node& node, Vector3 end, float height, int jumps, float duration) {
    return Hop(node, kLocalPosition, end, height, jumps, duration);
}

Tween Rotate(Node& node, Vector3 angles, float duration, RotateMode mode) {
    return Turn(node, kRotation, angles, duration, mode);
}

// Takes the direct arc to `end`; whole turns need the overload with angles.
Tween Rotate(Node& node, Quaternion end, float duration) {
    return Arc(node, kRotation, end, duration);
}

Tween LocalRotate(Node& node, Vector3 angles, float duration, RotateMode mode) {
    return Turn(node, kLocalRotation, angles, duration, mode);
}

Tween LocalRotate(Node& node, Quaternion end, float duration) {
    return Arc(node, kLocalRotation, end, duration);
}

Tween Scale(Node& node, Vector3 end, float duration) {
    return Line(node, kLocalScale, end, duration);
}

// The same scale on all three axes.
Tween Scale(Node& node, float end, float duration) {
    return Scale(node, Vector3(end), duration);
}

Tween ScaleX(Node& node, float end, float duration) {
    return OneAxis(node, kLocalScale, 0, end, duration);
}

Tween ScaleY(Node& node, float end, float duration) {
    return OneAxis(node, kLocalScale, 1, end, duration);
}

Tween PunchPosition(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, kLocalPosition, punch, duration, vibrato, elasticity);
}

// Swings the three Euler angles as a vector, so each axis is punched by its own amount.
Tween PunchRotation(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, kLocalAngles, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, kLocalScale, punch, duration, vibrato, elasticity);
}

}  // namespace Platform::Tweens
