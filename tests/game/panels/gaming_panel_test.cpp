/*
 * Checks the main panel of the mine: prices, limits and badges of the four upgrades, the income
 * text, and which taps pass through to the boost. Most tests stop game time after booting and set
 * the balance through SetCoins, so the coins follow from the purchases alone. The boost test needs
 * running time and boots without that stop.
 */
#include "game/panels/gaming_panel.h"

#include "game/data/value_extensions.h"
#include "game/event_id.h"
#include "game/tables/upgrade_config_table.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

using enum Define::UpgradeType;
using testing::ElementsAre;
using testing::IsEmpty;

class GamingPanelTest : public Testing::GameTest {
protected:
    /// With the train stopped, so that the coins change only by what the test does.
    void BootWith(const Testing::SavedGame& save) {
        BootToMine(save);
        Time::setTimeScale(0);
        RunFrames();
    }

    static void SetCoins(const BigInt& coins) {
        // Spending the whole balance first leaves exactly `coins`, whatever the save held.
        progress().UseCoin(progress().GetCoins());
        progress().AddCoin(coins);
    }

    static std::string Shown(std::string_view path) { return TextOf(UIID::GamingPanel, path); }
};

TEST_F(GamingPanelTest, SellsEachUpgradeForExactlyItsPrice) {
    BootWith({.cars = {1, 1, 1}});
    // The order matters. Merging the three cars leaves one of level 2, the purchase adds one of
    // level 1, and the pit raises the limits before the badges are read.
    const std::tuple<UpgradeType, int, EventID> upgrades[] = {{MergeTrain, 0, EventID::OnMergeTarin},
                                                              {AddTrain, 1, EventID::OnUpgradeTrain},
                                                              {AddPit, 0, EventID::OnUpgradeTrack},
                                                              {AddMiner, 1, EventID::OnUpgradeMiner}};
    std::vector<int> heard;
    for (const auto& [type, level, event] : upgrades) {
        SCOPED_TRACE(EnumName(type));
        EventSystem::S().Register(event, [&](int key, const Args&) { heard.push_back(key); });
        const BigInt price = ValueExtensions::GetUpgradePrice(type, level).value();
        // One coin short, the tap must sell nothing. The coin added after it makes the sum exact,
        // so the balance ends at 0.
        SetCoins(price - 1);
        EXPECT_EQ(Shown(EnumName(type) + "/Plate/Price"), "$" + price.ToText());
        EXPECT_FALSE(CanBuy(type));
        TapUpgrade(type);

        progress().AddCoin(1);
        TapUpgrade(type);
        EXPECT_EQ(Shown("Balance/Coins"), "0");
    }
    // Each event comes once; a sale made one coin short would show up here as a repeated key.
    EXPECT_THAT(heard, ElementsAre(23, 24, 25, 26));
    EXPECT_THAT(progress().lstTrains, ElementsAre(2, 1));
    // One pit allows 5 * 1 + 5 = 10 cars and 2 * 1 + 2 = 4 miners.
    EXPECT_EQ(Shown("AddTrain/Badge/Count"), "2/10");
    EXPECT_EQ(Shown("AddMiner/Badge/Count"), "2/4");
    EXPECT_THAT(m_Log.errors(), IsEmpty());
}

TEST_F(GamingPanelTest, APitReopensWhatWasAtItsLimit) {
    // With 3 pits, 20 cars and 8 miners are the limit. The fourth pit lifts it to 25 and 10 and is
    // itself the last one.
    BootWith({.coins = "1000000", .cars = std::vector(20, 1), .pits = 3, .miners = 8});
    EXPECT_EQ(Shown("AddTrain/Plate/Price"), "MAX");
    EXPECT_FALSE(CanBuy(AddTrain) || CanBuy(AddMiner));
    TapUpgrade(AddPit);
    EXPECT_TRUE(CanBuy(AddTrain) && CanBuy(AddMiner));
    EXPECT_EQ(Shown("AddPit/Plate/Price"), "MAX");
    EXPECT_FALSE(CanBuy(AddPit));
}

TEST_F(GamingPanelTest, ARefusedMergeCostsNothingAndSaysWhy) {
    // There are three cars, but only two of the same level, so they cannot be merged.
    BootWith({.coins = "900", .cars = {1, 1, 2}});
    const BigInt coins = progress().GetCoins();
    TapUpgrade(MergeTrain);
    RunFrames(2);
    EXPECT_EQ(progress().GetCoins(), coins);
    EXPECT_EQ(Widget(EngineUI::FloatMessagePanel, "Toasts").GetInChildren<Label>()->text(),
              "You must have 3 cars to merge!");
}

TEST_F(GamingPanelTest, AnUpgradeWithoutAPriceRowCannotBeBought) {
    BootWith({});
    // The row with ID 2, that of AddPit, is missing, while the other three upgrades keep a price
    // of 1.
    TDUpgradeConfigTable::Parse("\t\nint\tint\nID\tPrice\n0\t1\n1\t1\n3\t1\n");
    SetCoins(5000);
    TapUpgrade(AddPit);
    EXPECT_EQ(progress().trackLevel, 0);
    EXPECT_FALSE(CanBuy(AddPit));
    EXPECT_TRUE(CanBuy(AddTrain));
    EXPECT_THAT(m_Log.errors(), testing::Contains(testing::HasSubstr("no price for AddPit")));
}

TEST_F(GamingPanelTest, ShowsTheIncomeBySecondOrByMinute) {
    BootWith({});
    EXPECT_THAT(Shown("Income"), testing::ContainsRegex("/(sec|min)"));
    // Below one coin a second the text changes to minutes: 0.5 * 60 = 30.00. Larger values are cut
    // and not rounded, as 12.9 gives 12, and 1e12 is held at the largest int, 2147483647, which
    // reads 2.14B.
    const std::pair<float, std::string> cases[] = {
        {0.5f, "30.00/min"}, {1, "1/sec"}, {12.9f, "12/sec"}, {1500.7f, "1.50K/sec"}, {1e12f, "2.14B/sec"}};
    for (const auto& [income, text] : cases) {
        EventSystem::S().Send(EventID::OnUpdateIncomeSec, income);
        // An event without an income must leave the text as it was.
        EventSystem::S().Send(EventID::OnUpdateIncomeSec);
        EXPECT_EQ(Shown("Income"), text);
    }
}

TEST_F(GamingPanelTest, OnlyItsButtonsKeepATapFromBoosting) {
    BootToMine();
    TapUpgrade(AddPit);
    RunFrames(2);
    EXPECT_EQ(Time::timeScale(), 1);

    Node& tip = Widget(UIID::GamingPanel, "BoostTip");
    for (const char* path : {"BoostTip", "Balance"}) {
        EXPECT_TRUE(tip.activeSelf());
        Tap(Widget(UIID::GamingPanel, path));
        RunFrames(2);
        EXPECT_EQ(Time::timeScale(), 2) << path;
        ASSERT_TRUE(RunUntil([] { return Time::timeScale() == 1; }));
        // The tip stays away for 4.8 s after the boost has ended. By 5.2 s it must be back, which
        // the next round checks at its start.
        RunSeconds(4.8);
        EXPECT_FALSE(tip.activeSelf());
        RunSeconds(0.4);
    }
}

}  // namespace
}  // namespace Meridel::Game
