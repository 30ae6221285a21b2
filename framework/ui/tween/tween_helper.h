#pragma once

#include <string>

#include "framework/core/event/runner.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/tween/tween.h"

namespace Torvik::TweenHelper {

/// Types the text into the label, a whole character at a time; `speed` is the seconds that one 16-bit text unit takes.
/// Does nothing without a label or a text.
Tween DoText(Ref<Label> label, std::string context, float speed);
/// Only takes time.
Tween DoDelay(float duration);
/// Grows the image to its full size, holds it, shrinks it away and reports `bWin`. Gives the growing tween.
Tween DoSpriteScale(Ref<Image> image, Run<bool> callback, bool bWin);
/// Pulses to a uniform scale and back, in `duration` altogether.
Tween DoScale(Node& target, float dstValue, float duration, int loop = Tween::kForever);

}  // namespace Torvik::TweenHelper
