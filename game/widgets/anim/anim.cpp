/*
 * Builds the tween sequences for scaling, rocking, moving and flaring a node, and returns each one
 * so that the caller can loop, delay or kill it. Several effects read the node's scale, angles or
 * position at the call and take that as the state of rest, so the node should be at rest when they
 * start.
 */
#include "game/widgets/anim/anim.h"

namespace Meridel::Game::Anim {
namespace {

Tween Pulse(Node& node, Vector3 there, Vector3 back, float duration) {
    return Tweens::Sequence().Append(Tweens::Scale(node, there, duration)).Append(Tweens::Scale(node, back, duration));
}

Tween PingPong(Node& node, Tween (*move)(Node&, float, float), float middle, float range, float duration) {
    const Tween sequence = Tweens::Sequence();
    // With a middle of 10 and a range of 4 it visits 14, 10, 6 and 10. It ends where it began, so
    // the loop has no jump, and one round takes four durations.
    for (const float offset : {range, 0.f, -range, 0.f}) sequence.Append(move(node, middle + offset, duration));
    return sequence.SetLoops(Tween::kForever);
}

/// Grows the image from nothing while it fades in, and then fades it out.
Tween Flare(Image& image, float scale, float alpha, float duration) {
    image.node().setLocalScale(Vector3(0));
    image.setColor(Color().WithAlpha(0));
    // This fade is a tween of its own, so it runs beside the growth and not before it. Loops,
    // delay and easing set on the returned sequence do not apply to it.
    Tweens::Fade(image, alpha, duration);
    return Tweens::Sequence()
        .Append(Tweens::Scale(image.node(), scale, duration))
        .Append(Tweens::Fade(image, 0, duration));
}

}  // namespace

Tween PlayBreathEffect(Node& node, float duration, float delay, int loop) {
    const Vector3 scale = node.localScale();
    // Starts at the low point, which is also where the sequence ends, so that repeats join
    // smoothly: a scale of 2 is set to 1.9, then goes to 2.2 and back to 1.9.
    node.setLocalScale(scale * 0.95f);
    const Tween sequence = Tweens::Sequence().SetDelay(delay).SetLoops(loop);
    for (const float factor : {1.1f, 0.95f}) {
        sequence.Append(Tweens::Scale(node, scale * factor, duration).SetEase(Ease::InOutSine));
    }
    return sequence;
}

Tween PlayJellyEffect(Node& node, float s, float /*dur*/, int loop) {
    return Pulse(node, node.localScale() * s, node.localScale(), 0.1f).SetEase(Ease::InOutBounce).SetLoops(loop);
}

Tween PlayShakeEffect(Node& node, float dur) {
    return Pulse(node, Vector3(1.1f), Vector3(1), dur).SetEase(Ease::OutBack);
}

Tween Rock(Node& node, Vector3 rest, float degree, float duration) {
    const Tween sequence = Tweens::Sequence();
    for (const float side : {degree, -degree}) {
        // The tilt is added to the current angle, while the way back goes to the absolute `rest`.
        // This keeps the turns from adding up over many loops.
        sequence.Append(Tweens::LocalRotate(node, Vector3(0, 0, side), duration, RotateMode::LocalAxisAdd));
        sequence.Append(Tweens::LocalRotate(node, rest, duration));
    }
    return sequence;
}

Tween PlayRotateEffect(Node& node, float degree, float duration, int loop) {
    return Rock(node, node.localEulerAngles(), degree, duration).SetLoops(loop);
}

Tween PlayLargenEffect(Node& node, float duration) {
    // The node must carry an Image, as it is used without a check.
    return Flare(*node.Get<Image>(), 1.3f, 0.3f, duration);
}

Tween PlayMoveX(Node& node, float endPos, float duration) {
    return Tweens::Sequence().Append(Tweens::LocalMoveX(node, endPos, duration)).SetLoops(Tween::kForever);
}

Tween PlayMoveY(Node& node, float endPos, float duration) {
    // Other tweens of the node could go on writing its height and pull against this move.
    Tweens::Kill(node);
    return Tweens::Sequence().Append(Tweens::LocalMoveY(node, endPos, duration));
}

Tween PlayPingPongMoveX(Node& node, float range, float duration) {
    return PingPong(node, Tweens::LocalMoveX, node.localPosition().x, range, duration);
}

Tween PlayPingPongMoveY(Node& node, float range, float duration) {
    return PingPong(node, Tweens::LocalMoveY, node.localPosition().y, range, duration);
}

Tween PlayMoveUpDown(Node& node, float range, float duration) {
    return PlayPingPongMoveY(node, range, duration);
}

Tween PlayShine(Image& image, float dur, float delay, float /*scale*/) {
    return Flare(image, 1, 1, dur).SetEase(Ease::InOutQuad).SetLoops(Tween::kForever).SetDelay(delay);
}

}  // namespace Meridel::Game::Anim
