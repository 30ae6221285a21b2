#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/engine/tween/tween.h"

/// Springy changes of scale, each about the scale that the node has at the call.
namespace Torvik::BubbleAnim {

/// Swells by a fifth and returns.
Tween PlayPopAction(Node& node, float duration);
/// A squash and stretch of `circle` half swings that dies away.
Tween PlayBubbleAction(Node& node, float duration, float circle, int loop = Tween::kForever);
/// Waits, springs out by a tenth and springs back; each spring takes `duration`.
Tween PlayBubbleAction2(Node& node, float duration, float delay, int loop = Tween::kForever);
/// Breathes between 0.9 and 1.1 times the scale; each way takes `duration`.
Tween PlayBreathEffect(Node& node, float duration, int loop = Tween::kForever);

/// Files the tween under the object and the name. The one that was there is completed, or with `complate` off killed.
void playTweenToTarget(const Object& obj, Tween tween, std::string_view name, bool complate);

}  // namespace Torvik::BubbleAnim
