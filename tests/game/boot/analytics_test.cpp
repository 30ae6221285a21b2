/*
 * Registers a listening adapter in place of an analytics backend, plays a short session in the
 * mine and compares what was reported. The adapter writes events and user data into the run-local
 * Heard, and the test reads the same object back once the session is over.
 */
#include "framework/sdk/analytics/data_analysis_adapter.h"
#include "game/tips/test_guide_mgr.h"
#include "platform/base/core/run_local.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

struct Heard {
    std::vector<std::string> events;
    ValueMap userData;
};

class ListeningAdapter final : public AbstractSDKAdapter, public IDataAnalysisAdapter {
public:
    [[nodiscard]] std::string_view Platform() const override { return "test"; }
    void SetUserData(const ValueMap& dic) override { RunLocal<Heard>().userData = dic; }
    void CustomEvent(std::string_view eventID, const Value& label) override {
        // Other event ids are dropped, so the list can be compared whole. The id and its label are
        // joined without a separator: "test_guide" with the label 1 becomes "test_guide1".
        if (eventID.starts_with("UpgradeType") || eventID == "test_guide") {
            RunLocal<Heard>().events.push_back(std::string(eventID) + label.ToText());
        }
    }
};

using GameAnalyticsTest = Testing::GameTest;

TEST_F(GameAnalyticsTest, ReportsPurchasesFinishedTipsAndTheBalance) {
    // The one class that the configuration names and the program does not have.
    SDKAdapterRegistry().Add<ListeningAdapter>("Torvik.FirebaseDataAdapter");
    BootToMine({.coins = "100000", .cars = {1, 1}});
    using enum Define::UpgradeType;
    // Six taps give four events. The first merge finds just two equal cars and needs three, which
    // AddTrain then supplies; the second AddMiner goes past the two miners allowed without a pit.
    for (const UpgradeType type : {MergeTrain, AddTrain, MergeTrain, AddMiner, AddMiner, AddPit}) TapUpgrade(type);
    TestGuideMgr::S().TriggerTestGuide({}, {1});
    RunSeconds(0.5);
    TapScene();

    const Heard& heard = RunLocal<Heard>();
    EXPECT_THAT(heard.events, testing::ElementsAre("UpgradeType_AddTrain", "UpgradeType_MergeTrain",
                                                   "UpgradeType_AddMiner", "UpgradeType_AddPit", "test_guide1"));
    EXPECT_EQ(heard.userData.At("player_coins").ToText(), progress().GetCoins().ToText());
    EXPECT_EQ(heard.userData.At("player_level").ToText(), "1");
}

}  // namespace
}  // namespace Meridel::Game
