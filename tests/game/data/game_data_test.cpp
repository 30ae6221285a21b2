/*
 * Checks the rules of the player's progress: merging cars, limits set by pits, payments, and which
 * saves are accepted. Some tests work on a bare GameData, while others write a save and load it
 * through PlayerInfoMgr, so that validation and analytics take part. Accepted payments update the
 * balance, mark the data dirty and announce OnUpdateProps.
 */
#include "game/data/game_data.h"

#include <filesystem>

#include "framework/core/event/event_system.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "game/event_id.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

using testing::ElementsAre;
using Testing::SavedGame;

class GameDataTest : public Testing::GameTest {
protected:
    GameData& Load(const SavedGame& save) {
        // The restart comes before the write, because quitting can save the running game and would
        // overwrite the file meant for this test.
        Restart();
        WriteSave(save);
        PlayerInfoMgr::Load();
        return progress();
    }
};

TEST_F(GameDataTest, MergesTheFirstCarThatHasTwoEquals) {
    using Cars = std::vector<int>;
    // The first car with two equals goes up a level and the two equals vanish: in {2, 1, 1, 2, 1,
    // 2} the leading 2 becomes 3 and the other 2s go. Level 5 is the top, so in {5, 5, 5, 4, 4, 4}
    // the 4s merge instead, and three 5s stay as they are.
    const std::pair<Cars, Cars> cases[] = {{{1, 2, 1, 1}, {2, 2}},
                                           {{2, 1, 1, 2, 1, 2}, {3, 1, 1, 1}},
                                           {{1, 1, 1, 1}, {2, 1}},
                                           {{5, 5, 5, 4, 4, 4}, {5, 5, 5, 5}},
                                           {{5, 5, 5}, {5, 5, 5}},
                                           {{1, 1, 2}, {1, 1, 2}},
                                           {{}, {}}};
    for (const auto& [before, after] : cases) {
        GameData data;
        data.lstTrains = before;
        EXPECT_EQ(data.MergeTrain(), before != after);
        EXPECT_EQ(data.lstTrains, after);
        EXPECT_EQ(data.mergeTrains, before != after ? 1 : 0);
    }
}

TEST_F(GameDataTest, PitsSetTheLimitsOfCarsAndMiners) {
    GameData& data = Load({});
    // The second 4 shows that a fifth pit is refused. Nine attempts a round are enough to reach
    // the new limits, which rise by 5 cars and 2 miners with each pit, up to 25 and 10.
    for (const int pits : {0, 1, 2, 3, 4, 4}) {
        for (int i = 0; i < 9; ++i) {
            data.AddTrain();
            data.AddMiner();
        }
        EXPECT_EQ(std::tuple(data.trackLevel, data.trainCount(), data.minerLevel),
                  std::tuple(pits, pits * 5 + 5, pits * 2 + 2));
        data.AddPitTrack();
    }
    // AddTrain was called 54 times, yet the counter stands at 25, so refused calls do not count.
    // Prices depend on such counters.
    EXPECT_EQ(data.addTrains, 25);
}

TEST_F(GameDataTest, AnnouncesOnlyThePaymentsThatItAccepts) {
    // 10^20 does not fit into 64 bits, so paying it out in full also tests the big numbers.
    GameData& data = Load({.coins = "100000000000000000000"});
    int announcements = 0;
    EventSystem::S().Register(EventID::OnUpdateProps, [&] { ++announcements; });
    data.ResetDataDirty();

    // Negative amounts and overdrafts are refused silently. Zero is refused for diamonds but
    // accepted, and announced, for coins, as the next block shows.
    EXPECT_FALSE(data.AddCoin(-1) || data.UseCoin(-1) || data.UseCoin(data.GetCoins() + 1));
    EXPECT_FALSE(data.AddDiamond(0) || data.UseDiamond(0) || data.UseDiamond(1));
    EXPECT_EQ(announcements, 0);
    EXPECT_FALSE(data.GetIsDataDirty());

    EXPECT_TRUE(data.AddCoin(0) && data.UseCoin(data.GetCoins()) && data.AddDiamond(3) && data.UseDiamond(2));
    EXPECT_EQ(std::tuple(announcements, data.strCoins, data.GetDiamond()), std::tuple(4, "0", 1));
    EXPECT_TRUE(data.GetIsDataDirty());
}

TEST_F(GameDataTest, TheAnalyticsHearOfTheBalanceBeforeThePanels) {
    GameData& data = Load({.coins = "7"});
    std::vector<std::string> seen;
    EventSystem::S().Register(EventID::OnUpdateProps, [&] {
        // The listener reads the common data during the event itself, so a balance updated after
        // the announcement would show up here as the old one. From 7 coins the steps are 12 and
        // 10, then 4 and 3 diamonds.
        const ValueMap& common = DataAnalysisMgr::S().dicCommonData();
        seen.push_back(common.At("player_coins").ToText() + "/" + common.At("player_diamonds").ToText());
    });
    EXPECT_TRUE(data.AddCoin(5) && data.UseCoin(2) && data.AddDiamond(4) && data.UseDiamond(1));
    EXPECT_THAT(seen, ElementsAre("12/0", "10/0", "10/4", "10/3"));
}

TEST_F(GameDataTest, TheAnalyticsHearOfALoadedBalanceInDecimal) {
    // A leading zero must not make the text octal, which would turn "010" into 8.
    Load({.coins = "010"});
    PlayerInfoMgr::ResetCommomAnalysisData();
    EXPECT_EQ(DataAnalysisMgr::S().dicCommonData().At("player_coins").ToText(), "10");
}

TEST_F(GameDataTest, AnImpossibleSaveIsKeptAsideAndANewGameBegins) {
    // Each save breaks one rule: unreadable, negative or empty coins, car levels outside 1 to 5,
    // too many cars, pits outside 0 to 4, miners outside 1 to 10, or negative counters.
    const SavedGame saves[] = {{.coins = "12x", .pits = 1},
                               {.coins = "-5"},
                               {.coins = ""},
                               {.cars = {0}},
                               {.cars = {6}},
                               {.cars = std::vector(26, 1)},
                               {.pits = -1},
                               {.pits = 5},
                               {.miners = 0},
                               {.miners = 11},
                               {.carsAdded = -1},
                               {.merges = -1}};
    for (const SavedGame& save : saves) {
        const GameData& data = Load(save);
        EXPECT_THAT(data.lstTrains, ElementsAre(1));
        EXPECT_EQ(std::tuple(data.strCoins, data.trackLevel, data.minerLevel, data.addTrains, data.mergeTrains),
                  std::tuple("0", 0, 1, 1, 0));
        // The file's presence proves that the damaged save was set aside, and removing it stops it
        // from answering for the next case.
        EXPECT_TRUE(std::filesystem::remove(PlayerInfoMgr::dataFilePath() + ".damaged"));
    }
}

TEST_F(GameDataTest, AnUnreadablePlayTimeCountsAsNever) {
    GameData& data =
        Load({.coins = "010", .cars = std::vector(25, 5), .pits = 4, .miners = 10, .lastPlayTime = "noon"});
    EXPECT_EQ(data.GetCoins(), 10);
    data.SetLastPlayTime("500");
    // An earlier time must not replace a later one. The comparison is by number, since as text
    // "60" would come after "500".
    data.SetLastPlayTime("60");
    EXPECT_EQ(data.lastPlayTimeString, "500");
}

}  // namespace
}  // namespace Meridel::Game
