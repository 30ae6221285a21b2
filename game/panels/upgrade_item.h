#pragma once

#include <optional>

#include "game/define.h"
#include "platform/base/maths/big_int.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// The button of one upgrade. It shows the price, is enabled while that can be paid, and buys the upgrade.
class UpgradeItem final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void InitUI();
    void UpdatePrice();

    [[nodiscard]] Define::UpgradeType type() const { return m_Type; }

private:
    void OnClickUpgrade();
    void Buy(const BigInt& price) const;

    Define::UpgradeType m_Type = Define::UpgradeType::MergeTrain;
    Ref<Button> m_BtnUpgrade;
    Ref<Label> m_TxtPrice;
    /// Optional. Only the cars and the miners are counted.
    Ref<Label> m_txtCount;
    /// What the label shows, which is what a tap pays. Nothing while the upgrade is not for sale.
    std::optional<BigInt> m_Price;
};

}  // namespace Meridel::Game
