/*
 * Turns the game data into the state of one upgrade button and carries out its purchase.
 * UpdatePrice takes the standing of the upgrade and derives the price, the texts, the colour and
 * the enabled state from it. A tap checks the standing again, takes the coins, and lets Apply
 * change the data and send the events. If Apply finds nothing to merge, the coins go back.
 */
#include "game/panels/upgrade_item.h"

#include "framework/core/event/event_system.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/ui/panels/float_message.h"
#include "game/data/big_int_to_short_helper.h"
#include "game/data/player_info_mgr.h"
#include "game/data/value_extensions.h"
#include "game/event_id.h"
#include "platform/base/text/format.h"

namespace Meridel::Game {
namespace {

using enum Define::UpgradeType;

constexpr Color kPriceColor = Color::FromBytes(31, 28, 28);
constexpr Color kMaxColor = Color::FromBytes(201, 35, 35);

/// Where the player stands with an upgrade.
struct Standing {
    /// What its price depends on.
    int level = 0;
    // False takes the upgrade off sale and makes its label read "MAX", whatever the balance.
    bool isPossible = false;
    /// "3/5", for what is counted.
    std::string count{};
};

Standing StandingOf(Define::UpgradeType type) {
    const GameData& data = *PlayerInfoMgr::data();
    const auto count = [](int owned, int limit) { return Format("{0}/{1}", owned, limit); };
    switch (type) {
        // Merging counts as possible at all times here. Whether there is anything to merge only
        // comes out in Apply.
        case MergeTrain: return {data.mergeTrains, true};
        case AddTrain: return {data.addTrains, data.CanAddTrain(), count(data.trainCount(), data.trainLimit())};
        case AddPit: return {data.trackLevel, data.CanUpgradTrack()};
        case AddMiner: return {data.minerLevel, data.CanUpgrademiner(), count(data.minerLevel, data.minerLimit())};
    }
    // A type with no case above is not possible, and so is not for sale.
    return {};
}

/// False if there was nothing to merge.
bool Apply(Define::UpgradeType type) {
    GameData& data = *PlayerInfoMgr::data();
    EventSystem& events = EventSystem::S();
    switch (type) {
        case MergeTrain:
            // No event has gone out yet, so Buy can refund without any listener having heard of a
            // merge.
            if (!data.MergeTrain()) return false;
            events.Send(EventID::OnMergeTarin);
            break;
        case AddTrain:
            data.AddTrain();
            events.Send(EventID::OnUpgradeTrain);
            break;
        case AddPit:
            data.AddPitTrack();
            events.Send(EventID::OnUpgradeTrack);
            break;
        case AddMiner:
            data.AddMiner();
            events.Send(EventID::OnUpgradeMiner);
            break;
    }
    // These two change what the other buttons may sell.
    if (type == MergeTrain || type == AddPit) events.Send(EventID::OnUpdateProps);
    return true;
}

}  // namespace

void UpgradeItem::Describe(Fields& fields) {
    fields("m_Type", m_Type)("m_BtnUpgrade", m_BtnUpgrade)("m_TxtPrice", m_TxtPrice)("m_txtCount", m_txtCount);
}

void UpgradeItem::InitUI() {
    m_BtnUpgrade->onClick.Add({this, &UpgradeItem::OnClickUpgrade});
}

void UpgradeItem::UpdatePrice() {
    const Standing standing = StandingOf(m_Type);
    // Being possible and having a price are separate: a possible upgrade may still get no price,
    // and then shows "-" instead of "MAX".
    m_Price = standing.isPossible ? ValueExtensions::GetUpgradePrice(m_Type, standing.level) : std::nullopt;

    if (m_Price) {
        m_TxtPrice->setText("$" + BigIntToShortHelper::BigToShortString(*m_Price));
    } else {
        m_TxtPrice->setText(standing.isPossible ? "-" : "MAX");
    }
    m_TxtPrice->setColor(standing.isPossible ? kPriceColor : kMaxColor);
    if (m_txtCount && !standing.count.empty()) m_txtCount->setText(standing.count);
    // A balance equal to the price is enough. Without a price the button stays disabled.
    m_BtnUpgrade->setInteractable(m_Price && *m_Price <= PlayerInfoMgr::data()->GetCoins());
}

// The standing is read afresh, since the data may have changed after the price was stored. The
// refresh at the end runs even if nothing was bought.
void UpgradeItem::OnClickUpgrade() {
    // A copy, since paying refreshes every price.
    if (const std::optional<BigInt> price = m_Price; price && StandingOf(m_Type).isPossible) Buy(*price);
    UpdatePrice();
}

void UpgradeItem::Buy(const BigInt& price) const {
    GameData& data = *PlayerInfoMgr::data();
    // Payment comes before the upgrade, so a refusal leaves the trains, the track and the miners
    // as they were.
    if (!data.UseCoin(price)) return;
    if (Apply(m_Type)) {
        DataAnalysisMgr::S().CustomEvent("UpgradeType_" + EnumName(m_Type));
    } else {
        // Only a merge makes Apply return false, which is why this one message fits every refund.
        data.AddCoin(price);
        FloatMessage::S().ShowMsg("You must have 3 cars to merge!");
    }
}

}  // namespace Meridel::Game
