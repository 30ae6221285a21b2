/*
 * Provides small ready-made animations for text, images and nodes. Typing text counts its length
 * in 16-bit units, tweens a number from 0 to that length and shows the matching beginning at each
 * step. The scale effects chain tweens, one by a completion callback and one as a sequence.
 */
#include "framework/ui/tween/tween_helper.h"

#include "platform/base/text/utf8.h"

namespace Torvik::TweenHelper {
namespace {

constexpr float kSpriteScaleSeconds = 0.8f;
constexpr float kSpriteHoldSeconds = 2;

/// Takes the first character off `text` and gives its length in 16-bit units.
int TakeUnits(std::string_view& text) {
    // A character above 0xFFFF takes a surrogate pair in UTF-16, hence two units.
    return Utf8::Take(text) > 0xFFFF ? 2 : 1;
}

int CountUnits(std::string_view text) {
    int units = 0;
    while (!text.empty()) units += TakeUnits(text);
    return units;
}

/// The characters that lie wholly within the first `units`.
std::string_view Beginning(std::string_view text, int units) {
    std::size_t end = 0;
    // The end moves on only after a character has fitted. For "a" and a two-unit character, 2
    // units leave 1 after "a" and -1 after the next, so just "a" is given.
    for (std::string_view rest = text; !rest.empty(); end = text.size() - rest.size()) {
        units -= TakeUnits(rest);
        if (units < 0) break;
    }
    return text.substr(0, end);
}

}  // namespace

Tween DoText(Ref<Label> label, std::string context, float speed) {
    // Returns before the label is cleared, so an empty text leaves the old one showing.
    if (!label || context.empty()) return {};
    label->setText("");
    const int length = CountUnits(context);
    auto show = [label, text = std::move(context)](int units) { label->setText(Beginning(text, units)); };
    // 10 units at a speed of 0.05 take 0.5 seconds.
    return Tweens::FromTo(label.get(), std::move(show), 0, length, static_cast<float>(length) * speed);
}

Tween DoDelay(float duration) {
    return Tweens::Delay(duration);
}

Tween DoSpriteScale(Ref<Image> image, Run<bool> callback, bool bWin) {
    if (!image) return {};
    Node& node = image->node();
    const auto report = [callback = std::move(callback), bWin] { callback(bWin); };
    return Tweens::Scale(node, 1, kSpriteScaleSeconds).OnComplete([&node, report] {
        // Starts only when the growing ends, so the report comes after 0.8 + 2 + 0.8 = 3.6
        // seconds. The returned tween doesn't include this part.
        Tweens::Scale(node, 0, kSpriteScaleSeconds).SetDelay(kSpriteHoldSeconds).OnComplete(report);
    });
}

Tween DoScale(Node& target, float dstValue, float duration, int loop) {
    return Tweens::Sequence()
        .Append(Tweens::Scale(target, dstValue, duration / 2).SetEase(Ease::InSine))
        .Append(Tweens::Scale(target, target.localScale(), duration / 2).SetEase(Ease::OutSine))
        .SetLoops(loop);
}

}  // namespace Torvik::TweenHelper
