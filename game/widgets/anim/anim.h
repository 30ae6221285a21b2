#pragma once

#include "game/prelude.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/tween/tween.h"

/// Ready-made sequences, in local space. A `duration` is that of each step; a `loop` of -1 is for ever.
namespace Meridel::Game::Anim {

/// Between 0.95 and 1.1 times its scale.
Tween PlayBreathEffect(Node& node, float duration, float delay, int loop);
/// Bounces to `s` times its scale and back, in 0.2 s whatever `dur` is.
Tween PlayJellyEffect(Node& node, float s, float dur, int loop);
/// To the scale 1.1 and then to 1, whatever it was.
Tween PlayShakeEffect(Node& node, float dur);
/// Rocks to either side.
Tween PlayRotateEffect(Node& node, float degree, float duration, int loop);
/// The node's image grows from nothing as a faint white halo, and fades.
Tween PlayLargenEffect(Node& node, float duration);
/// Again and again from where it stands.
Tween PlayMoveX(Node& node, float endPos, float duration);
/// Once, in place of all the node's tweens.
Tween PlayMoveY(Node& node, float endPos, float duration);

// For ever to either side of where it stands.
Tween PlayPingPongMoveX(Node& node, float range, float duration);
Tween PlayPingPongMoveY(Node& node, float range, float duration);
Tween PlayMoveUpDown(Node& node, float range, float duration);

/// A white glint that grows to the scale 1, whatever `scale` is, and fades, for ever.
Tween PlayShine(Image& image, float dur, float delay, float scale);

/// One rocking to either side, which comes back to `rest` after each.
Tween Rock(Node& node, Vector3 rest, float degree, float duration);

}  // namespace Meridel::Game::Anim
