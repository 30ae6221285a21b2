#pragma once

#include <string>

#include "framework/core/prelude.h"
#include "platform/base/maths/big_int.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/tween/tween.h"

namespace Torvik {

/// Rolls the number on a label, by default its own node's, to a target.
class NumberUpdateAnim final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_ShowNumberLabel", m_ShowNumberLabel); }
    void Update() override;

    /// Shows `unit` followed by the number.
    void InitLabel(BigInt number, std::string unit = {});
    /// A roll that is under way keeps its pace and its end, and ends on the new target.
    void SetTargetValue(BigInt num, float dur = 0.5f);

private:
    void Show(BigInt number);

    Ref<Label> m_ShowNumberLabel;

    BigInt m_Number;
    BigInt m_TargetNumber;
    /// The whole way of the roll.
    BigInt m_StepValue;
    bool m_IsChange = false;
    float m_Duration = 0;
    float m_Passtime = 0;
    std::string m_Unit;
};

/// Shows a count on a label, by default its own node's, and pops when a count above 0 is replaced.
class TextCountChanger final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Label", m_Label); }

    void SetCount(int count, bool anim = true);
    void PlayPopAnim();

private:
    Ref<Label> m_Label;
    int m_Count = -1;
    Tween m_Tweener;
};

}  // namespace Torvik
