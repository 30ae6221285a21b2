/*
 * Walks through the chain of tips and checks the order, the pause, the taps counted and the copy
 * held up for a scene object. Shows triggers a tip and gives it half a second to open; m_Taps
 * belongs to the fixture, so it keeps counting across restarts.
 */
#include "game/tips/test_guide_mgr.h"
#include "platform/engine/render/camera.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

/// The shipped table is one chain: tip 1 pauses and closes at any tap; 2 needs two taps on its button; 3 needs one.
class TipsTest : public Testing::GameTest {
protected:
    bool Shows(const Args& tip) {
        TestGuideMgr::S().TriggerTestGuide([this] { ++m_Taps; }, tip);
        RunSeconds(0.5);
        return IsOpen(UIID::TestGuidePanel);
    }

    int m_Taps = 0;
};

TEST_F(TipsTest, AChainShowsInOrderAndBeginsAgainUntilItIsFinished) {
    BootToMine();
    // No id, an unknown id and a tip whose turn has not come all show nothing.
    EXPECT_FALSE(Shows({}) || Shows({99}) || Shows({2}));
    ASSERT_TRUE(Shows({1}));
    EXPECT_EQ(Time::timeScale(), 0);
    TapScene();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shows({1}));

    // The chain was left after tip 1, so a new launch begins with tip 1 again.
    Restart();
    BootToMine();
    ASSERT_TRUE(Shows({1}));
    TapScene();
    Node& button = Widget(UIID::GamingPanel, "Settings");
    ASSERT_TRUE(Shows({2, &button}));
    Tap(button);
    EXPECT_TRUE(IsOpen(UIID::TestGuidePanel));
    Tap(button);
    EXPECT_FALSE(IsOpen(UIID::TestGuidePanel) || IsOpen(UIID::SettingPanel));
    ASSERT_TRUE(Shows({3, &button}));
    Tap(button);
    // Tip 1 took one tap in each of two launches, tip 2 took two and tip 3 one: 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(m_Taps, 5);

    Restart();
    BootToMine();
    EXPECT_FALSE(Shows({1}));
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

TEST_F(TipsTest, HoldsUpACopyOfASceneObjectWhereThatIsSeen) {
    BootToMine();
    Node& rock = Node::Create("Rock");
    rock.setPosition(Camera::main()->ScreenToWorldPoint({120, 400, 50}));
    ASSERT_TRUE(Shows({1, &rock}));
    Node& copy = Widget(UIID::TestGuidePanel, "Target").child(0);
    EXPECT_EQ(copy.layer(), 5);
    EXPECT_LT(glm::distance(ScreenPointOf(copy), Vector2(120, 400)), 1);
    EXPECT_LT(glm::distance(ScreenPointOf(Widget(UIID::TestGuidePanel, "Tips")), Vector2(270, 525)), 1);
}

}  // namespace
}  // namespace Meridel::Game
