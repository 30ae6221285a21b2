/*
 * Makes tweens for values that have no ready-made one, by giving the engine a getter, a setter and
 * an end value. The scroll versions use the view's own accessors, while the rotation goes through
 * a handler.
 */
#include "framework/ui/tween/tween_extend.h"

namespace Torvik::TweenExtend {

Tween DoScrollHorizontal(ScrollView& view, float endValue, float duration) {
    return Tweens::Property(view, &ScrollView::horizontalNormalizedPosition,
                            &ScrollView::setHorizontalNormalizedPosition, endValue, duration);
}

Tween DoScrollVertical(ScrollView& view, float endValue, float duration) {
    return Tweens::Property(view, &ScrollView::verticalNormalizedPosition, &ScrollView::setVerticalNormalizedPosition,
                            endValue, duration);
}

Tween DoCustomRotate(const std::shared_ptr<TransformHandler>& target, float endValue, float duration) {
    // Both lambdas hold a shared pointer, so the handler lives as long as they do. Its degree is a
    // plain number, so 0 to 720 counts as 720 degrees.
    const auto get = [target] { return target->degreeValue(); };
    const auto set = [target](float degree) { target->setDegreeValue(degree); };
    return Tweens::To(target->target().get(), get, set, endValue, duration);
}

}  // namespace Torvik::TweenExtend
