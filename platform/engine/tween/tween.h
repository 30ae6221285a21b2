#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/core/delegate.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/track.h"

namespace Platform {

/// A weak handle to a running tween or sequence; once that has ended, every operation does nothing.
///
///     Tweens::Move(node(), to, 0.6f).SetEase(Ease::OutBack).OnComplete({this, &Label::FadeOut});
///
/// A tween runs from the moment it is made, reads its start value when it first advances after its delay, and dies with
/// its target. Settings belong before that, and before it is put into a sequence. Times are in seconds.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    Tween SetEase(Ease ease, float amplitude = EaseCurve::kDefaultAmplitude, float period = 0) const;
    /// Waited once, not in every loop.
    Tween SetDelay(float delay) const;
    /// How often it plays, each time from its start; a negative count is for ever, or once inside a sequence.
    Tween SetLoops(int loops) const;
    /// The end value counts from the start value. Not for colours.
    Tween SetRelative() const;
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaled() const;
    /// For one that has no target yet: whom it dies with, and by whom Tweens::Kill finds it.
    Tween SetTarget(const Object& target) const;
    /// Tweens that the callback starts begin at the very moment at which this one ended.
    Tween OnComplete(Action callback) const;
    /// Called whenever it has advanced, which may be several times in a frame.
    Tween OnUpdate(Action callback) const;

    // For a sequence. A step then belongs to it: killing or completing a step does that to the whole sequence.

    /// Plays `step` after all that the sequence holds.
    Tween Append(Tween step) const;
    /// Plays `step` from the start of the step appended last.
    Tween Join(Tween step) const;
    /// Plays `step` from that time on.
    Tween Insert(float time, Tween step) const;
    Tween AppendInterval(float interval) const;
    Tween AppendCallback(Action callback) const;

    /// Ends it where it is, without callbacks, unless `complete` is set.
    void Kill(bool complete = false) const;
    /// Jumps to the end, which for an endless one is that of its current loop, and runs the callbacks.
    void Complete() const { Kill(true); }

    /// Neither completed nor killed.
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isComplete() const { return !isActive(); }
    explicit operator bool() const { return isActive(); }
    bool operator==(const Tween&) const = default;

private:
    friend class TweenPlayer;

    Tween(std::uint32_t index, std::uint64_t serial) : m_Index(index), m_Serial(serial) {}

    std::uint32_t m_Index = 0;
    std::uint64_t m_Serial = 0;
};

enum class RotateMode {
    /// To the angles, each by the shortest way.
    Shortest,
    /// To the angles as they are given, so by more than half a turn if need be.
    FullTurns,
    /// By the angles, about the node's own axes.
    LocalAxisAdd,
};

namespace Tweens {

namespace Detail {
struct NewTween {
    Tween handle;
    TrackSlot& track;
};
NewTween Start(const Object* target, float duration);
}  // namespace Detail

/// Plays a track of one's own. `target` may be null.
template <class T, class... Arguments>
Tween Play(const Object* target, float duration, Arguments&&... arguments) {
    const Detail::NewTween tween = Detail::Start(target, duration);
    tween.track.Emplace<T>(std::forward<Arguments>(arguments)...);
    return tween.handle;
}

/// Takes a float, an integer, a vector or a Color from what `get()` gives to `end`, through `set(value)`. Neither is
/// called once `target`, which may be null, is gone.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
Tween To(const Object* target, Get get, Set set, std::type_identity_t<T> end, float duration) {
    return Play<ValueTrack<T, Get, Set>>(target, duration, std::move(get), std::move(set), end);
}

/// The same from a given start value.
template <class T, class Set>
Tween FromTo(const Object* target, Set set, T start, std::type_identity_t<T> end, float duration) {
    const auto get = [start] { return start; };
    return To(target, get, std::move(set), end, duration);
}

/// Tweens a property: `Tweens::Property(camera, &Camera::size, &Camera::setSize, 12, 0.5f)`.
template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
Tween Property(Target& target, Get getter, Set setter, std::type_identity_t<T> end, float duration) {
    const auto get = [&target, getter] { return (target.*getter)(); };
    const auto set = [&target, setter](const T& value) { (target.*setter)(value); };
    return To(&target, get, set, end, duration);
}

/// Only takes time.
Tween Delay(float duration);
/// An empty sequence, with a linear ease of its own over its steps' eases. It dies with the target of any step.
Tween Sequence();

Tween Move(Node& node, Vector3 end, float duration);
Tween MoveX(Node& node, float end, float duration);
Tween MoveY(Node& node, float end, float duration);
Tween MoveZ(Node& node, float end, float duration);
Tween LocalMove(Node& node, Vector3 end, float duration);
Tween LocalMoveX(Node& node, float end, float duration);
Tween LocalMoveY(Node& node, float end, float duration);
Tween LocalMoveZ(Node& node, float end, float duration);
/// Moves to a world position in hops of that height.
Tween Jump(Node& node, Vector3 end, float height, int jumps, float duration);
Tween LocalJump(Node& node, Vector3 end, float height, int jumps, float duration);

/// Angles are in degrees; a relative tween adds them to the start angles.
Tween Rotate(Node& node, Vector3 angles, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Node& node, Vector3 angles, float duration, RotateMode mode = RotateMode::Shortest);
/// By the shortest arc.
Tween Rotate(Node& node, Quaternion end, float duration);
Tween LocalRotate(Node& node, Quaternion end, float duration);

Tween Scale(Node& node, Vector3 end, float duration);
Tween Scale(Node& node, float end, float duration);
Tween ScaleX(Node& node, float end, float duration);
Tween ScaleY(Node& node, float end, float duration);

/// Swings out by `punch` and dies away to the local start value. `vibrato` counts half swings a second;
/// `elasticity`, 0 to 1, is how far it swings to the other side.
Tween PunchPosition(Node& node, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// For anything with color() and setColor().
template <class Target>
Tween Tint(Target& target, Color end, float duration) {
    return Property(target, &Target::color, &Target::setColor, end, duration);
}

template <class Target>
Tween Fade(Target& target, float alpha, float duration) {
    const auto get = [&target] { return target.color().a; };
    const auto set = [&target](float value) { target.setColor(target.color().WithAlpha(value)); };
    return To(&target, get, set, alpha, duration);
}

template <class Target>
Tween FillAmount(Target& target, float end, float duration) {
    return Property(target, &Target::fillAmount, &Target::setFillAmount, end, duration);
}

/// Ends the tweens of `target` and the sequences that hold one, oldest first. A node and each of its behaviours are
/// different targets.
void Kill(const Object& target, bool complete = false);
inline void Complete(const Object& target) {
    Kill(target, true);
}
[[nodiscard]] bool IsTweening(const Object& target);

/// The ease of the tweens made from now on; OutQuad at first.
void SetDefaultEase(Ease ease);

}  // namespace Tweens
}  // namespace Platform
