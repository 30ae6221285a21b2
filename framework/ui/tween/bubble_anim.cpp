/*
 * Builds tweens that play on a node's scale and files running tweens by name. The builders read
 * the scale once at the call and work from that value, so a call made while another tween is
 * changing the scale takes the changed one as its base. playTweenToTarget keeps one tween per
 * object and name, so different names on one object don't replace each other.
 */
#include "framework/ui/tween/bubble_anim.h"

#include <cmath>
#include <map>
#include <string>

#include "platform/base/core/run_local.h"

namespace Torvik::BubbleAnim {
namespace {

struct AllTweens {
    /// By the number of the object and the name.
    std::map<std::pair<std::uint64_t, std::string>, Tween> map;
};

}  // namespace

Tween PlayPopAction(Node& node, float duration) {
    const Vector3 scale = node.localScale();
    return Tweens::Sequence()
        .Append(Tweens::Scale(node, scale * 1.2f, duration * 0.6f))
        .Append(Tweens::Scale(node, scale, duration * 0.4f));
}

Tween PlayBubbleAction(Node& node, float duration, float circle, int loop) {
    constexpr float kAmplitude = 0.1f;
    const auto wobble = [&node, circle, scale = node.localScale()](float schedule) {
        // The factor (1 - schedule) shrinks the swing to 0 at the end, so a loop restarts without
        // a jump. With circle 4, schedule 0.125 gives sin(pi / 2) * 0.1 * 0.875 = 0.0875, added to
        // x and taken from y.
        const float stretch = std::sin(schedule * circle * kPi) * kAmplitude * (1 - schedule);
        node.setLocalScale(scale + Vector3(stretch, -stretch, 0));
    };
    return Tweens::Sequence().Append(Tweens::FromTo(&node, wobble, 0.f, 1, duration)).SetLoops(loop);
}

Tween PlayBubbleAction2(Node& node, float duration, float delay, int loop) {
    const auto spring = [&, scale = node.localScale()](float factor) {
        return Tweens::Scale(node, scale * factor, duration).SetEase(Ease::OutElastic, 0.1f, 0.3f);
    };
    const Tween sequence = Tweens::Sequence();
    // The wait is part of the sequence, so it comes again with each loop.
    if (delay > 0) sequence.AppendInterval(delay);
    return sequence.Append(spring(1.1f)).Append(spring(1)).SetLoops(loop);
}

Tween PlayBreathEffect(Node& node, float duration, int loop) {
    const Vector3 scale = node.localScale();
    // Starts where the sequence ends, so loops join up. With duration 1, one loop takes 1 + 0.2 +
    // 1 = 2.2 seconds.
    node.setLocalScale(scale * 0.9f);
    return Tweens::Sequence()
        .Append(Tweens::Scale(node, scale * 1.1f, duration).SetEase(Ease::InOutSine))
        .AppendInterval(duration * 0.2f)
        .Append(Tweens::Scale(node, scale * 0.9f, duration).SetEase(Ease::InOutSine))
        .SetLoops(loop);
}

void playTweenToTarget(const Object& obj, Tween tween, std::string_view name, bool complate) {
    Tween& filed = RunLocal<AllTweens>().map[{obj.objectId().number(), std::string(name)}];
    // Filing the same tween again must not kill it. The slot is emptied before the kill, so
    // nothing that runs during it finds the old tween there.
    if (filed != tween) std::exchange(filed, {}).Kill(complate);
    filed = tween;
}

}  // namespace Torvik::BubbleAnim
