/*
 * Maps a tween's progress to its eased value. Only the In form of each family has a formula of its
 * own; the call operator splits an Ease into family and form, and derives Out and InOut by
 * mirroring the In curve. This relies on Ease, Family and Form keeping the same order.
 */
#include "platform/engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/base/maths/maths.h"

namespace Platform {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

constexpr float kDefaultPeriod = 0.3f;

float ElasticIn(float t, float amplitude, float period) {
    // Below 1, the argument of asin would exceed 1 and give no number.
    amplitude = std::max(amplitude, 1.f);
    // The shift by asin makes the curve end on target: at t = 1 the sine is -1 / amplitude, so the
    // result is 1.
    const float phase = (t - 1) * 2 * kPi / period - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

/// A fall, then three rebounds, each a quarter as high as the one before.
float BounceOut(float t) {
    // Stretches time so that the pieces meet at 1, 2 and 2.5 and end at 2.75.
    const float x = t * 2.75f;
    // A parabola that dips by `height` below 1 at `peak`. The first gives 0.75 at x = 1.5 and is
    // back at 0.25 + 0.75 = 1 at x = 2.
    const auto rebound = [x](float peak, float height) { return (x - peak) * (x - peak) + 1 - height; };
    if (x < 1) return x * x;
    if (x < 2) return rebound(1.5f, 1.f / 4);
    if (x < 2.5f) return rebound(2.25f, 1.f / 16);
    return rebound(2.625f, 1.f / 64);
}

float EaseIn(Family family, float t, const EaseCurve& curve) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // Gives 1/1024 rather than 0 at t = 0, which is why the call operator answers the ends
        // itself.
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return ElasticIn(t, curve.amplitude, curve.period > 0 ? curve.period : kDefaultPeriod);
        // Dips below 0 before rising, to about -0.088 at t = 0.5 with the default amplitude. An
        // amplitude of 0 leaves a plain cubic.
        case Family::Back: return t * t * ((curve.amplitude + 1) * t - curve.amplitude);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float EaseCurve::operator()(float progress) const {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;

    // OutCubic is 7 places after InSine: 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is Out.
    const int place = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float t) { return EaseIn(static_cast<Family>(place / 3), t, *this); };
    const auto form = static_cast<Form>(place % 3);
    if (form == Form::In) return in(progress);
    if (form == Form::Out) return 1 - in(1 - progress);
    // Each half is the In curve at half size, the second one turned about the middle. InOutQuad
    // gives 0.125 at 0.25 and 0.875 at 0.75.
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

// The unnamed argument only selects the overload by its type. A new curve needs a row here too.
EnumMembers MembersOf(Ease) {
    using enum Ease;
    // clang-format off
    static constexpr EnumMember kMembers[] = {
        {Linear, "Linear"},
        {InSine, "InSine"}, {OutSine, "OutSine"}, {InOutSine, "InOutSine"},
        {InQuad, "InQuad"}, {OutQuad, "OutQuad"}, {InOutQuad, "InOutQuad"},
        {InCubic, "InCubic"}, {OutCubic, "OutCubic"}, {InOutCubic, "InOutCubic"},
        {InQuart, "InQuart"}, {OutQuart, "OutQuart"}, {InOutQuart, "InOutQuart"},
        {InQuint, "InQuint"}, {OutQuint, "OutQuint"}, {InOutQuint, "InOutQuint"},
        {InExpo, "InExpo"}, {OutExpo, "OutExpo"}, {InOutExpo, "InOutExpo"},
        {InCirc, "InCirc"}, {OutCirc, "OutCirc"}, {InOutCirc, "InOutCirc"},
        {InElastic, "InElastic"}, {OutElastic, "OutElastic"}, {InOutElastic, "InOutElastic"},
        {InBack, "InBack"}, {OutBack, "OutBack"}, {InOutBack, "InOutBack"},
        {InBounce, "InBounce"}, {OutBounce, "OutBounce"}, {InOutBounce, "InOutBounce"},
    };
    // clang-format on
    return kMembers;
}

}  // namespace Platform
