#pragma once

#include <memory>

#include "framework/core/scene/transform_handler.h"
#include "platform/engine/canvas/controls/scroll_view.h"
#include "platform/engine/tween/tween.h"

namespace Torvik::TweenExtend {

// To a normalized position.
Tween DoScrollHorizontal(ScrollView& view, float endValue, float duration);
Tween DoScrollVertical(ScrollView& view, float endValue, float duration);

/// To `endValue` degrees, however many turns that takes. The tween shares the handler, and ends with its node.
Tween DoCustomRotate(const std::shared_ptr<TransformHandler>& target, float endValue, float duration);

}  // namespace Torvik::TweenExtend
