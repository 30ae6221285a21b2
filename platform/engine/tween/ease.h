#pragma once

#include "platform/base/text/enum_names.h"

namespace Platform {

/// After Linear, each family of curves has its In, Out and InOut form, in that order.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

EnumMembers MembersOf(Ease);

/// An ease with its parameters.
struct EaseCurve {
    /// Makes a Back curve overshoot by a tenth.
    static constexpr float kDefaultAmplitude = 1.70158f;

    Ease ease = Ease::Linear;
    /// The overshoot of Back, and the amplitude of Elastic, which takes anything below 1 as 1.
    float amplitude = kDefaultAmplitude;
    /// One swing of Elastic as a share of the duration; 0 means 0.3.
    float period = 0;

    /// Exactly 0 at 0 and 1 at 1.
    [[nodiscard]] float operator()(float progress) const;
};

}  // namespace Platform
