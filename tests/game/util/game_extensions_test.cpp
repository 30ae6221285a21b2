/*
 * Checks the small helpers on their own, without booting the game: weighted picks, fractions,
 * times and ids read from text, searches in a node tree, angles and the text that is shared. Bad
 * input has to end in an empty result, a fixed value, a logged error or an exception, depending on
 * the helper.
 */
#include "game/util/game_extensions.h"

#include <set>

#include "framework/core/config/app_config.h"
#include "framework/sdk/social/social_mgr.h"
#include "platform/base/time/clock.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/service_journal.h"

namespace Meridel::Game::GameExtensions {
namespace {

using namespace testing;
using GameExtensionsTest = Testing::EngineTest;

TEST_F(GameExtensionsTest, PicksByWeightAndFromMaps) {
    std::multiset<int> picks;
    for (int i = 0; i < 1000; ++i) picks.insert(RandomByWeight(std::array{1, 0, 3}, 7));
    EXPECT_EQ(picks.count(1), 0U);
    // The weights add up to 4, so index 2 is expected in 3 of 4 picks. The spread of 1000 picks is
    // about 14, which makes 80 a wide margin.
    EXPECT_NEAR(picks.count(2), 750, 80);
    // With a single weight the second argument comes back instead of an index.
    EXPECT_EQ(RandomByWeight(std::array{5}, 7), 7);

    const std::map<int, char> letters{{1, 'a'}, {2, 'b'}};
    EXPECT_THAT(RandomValues(letters, 9), UnorderedElementsAreArray(letters));
    EXPECT_THAT(RandomValue(letters), Optional(AnyOf('a', 'b')));
    EXPECT_FALSE(RandomValue(std::map<int, char>()));
    EXPECT_EQ(m_Log.errors().size(), 1U);
}

TEST_F(GameExtensionsTest, FractionsAreInLowestTermsAndAlwaysEnd) {
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.25f, "1", "4"}, {3, "3", "1"}, {2.08f, "52", "25"}, {1.5e-10f, "3", "20000000000"}};
    for (const auto& [number, over, under] : cases) {
        EXPECT_THAT(dicimalToFraction(number), Optional(ElementsAre(over, under)));
    }
    for (const float number : {0.f, -0.5f, NAN, INFINITY}) EXPECT_FALSE(dicimalToFraction(number));
    EXPECT_EQ(m_Log.errors().size(), 4U);
}

TEST_F(GameExtensionsTest, ReadsTimesAndIdsFromText) {
    Clock::SetWallClock(DateTime(2024, 3, 10, 23));
    EXPECT_EQ(GetDaysPass("2024-03-07 12:00:00"), 2);
    EXPECT_EQ(GetDaysPass("2024-03-12"), 2);
    // At 10000000 ticks a second this is -2.9 s, cut toward zero.
    EXPECT_EQ(GetSecondsPass("0", "29000000"), -2);
    EXPECT_EQ(GetSecondsPass("soon", "0"), -1);
    EXPECT_TRUE(IsSameEntity(4, {"4"}));
    // The target id is the second argument, so a list with one entry matches nothing.
    EXPECT_TRUE(IsSameTargetEntity(4, {1, 4}));
    EXPECT_FALSE(IsSameTargetEntity(4, {4}));
    EXPECT_THROW(IsSameEntity(4, {"four"}), std::invalid_argument);
}

TEST_F(GameExtensionsTest, FindsAndTurnsNodes) {
    Node& root = Node::Create("Cart");
    Node& deep = Node::Create("Cart", &Node::Create("Track", &root));
    Node& near = Node::Create("Cart", &root);
    // The two searches differ in order. This one prefers the direct child, while the next goes
    // down through Track first and accepts part of a name in any case.
    EXPECT_EQ(FindAllChild(root, "Cart").get(), &near);
    EXPECT_EQ(FindAllChildIndexOfName(root, "CAR").get(), &deep);
    EXPECT_NEAR(LookAt2D(root, {5, 0, 0}).z, -90, 0.001);
    EXPECT_NEAR(AngleSigned({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -90, 0.001);
}

TEST_F(GameExtensionsTest, SharesTheConfiguredLink) {
    FromJsonText(R"({"m_StoreHomeUrl": "store-home"})", AppConfig::S());
    SocialMgr::S().Init();
    ShareGame();
    EXPECT_EQ(Testing::RecordedCalls("host", "startActivity").at(0)["text"], "Such a Funny Game!\nstore-home");
}

}  // namespace
}  // namespace Meridel::Game::GameExtensions
