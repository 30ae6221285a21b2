#include "tests/support/tutorial.h"

#include "tests/e2e/support/windowed_program.h"
#include "tests/support/game_test.h"

namespace Testing {
namespace {

using TutorialWindowTest = GameTest;

TEST_F(TutorialWindowTest, ShowsTheMaskTheRaisedButtonAndTheHand) {
    WriteTutorial();
    WriteSave({.coins = "100000", .pits = 1});
    QuitEngine();
    const VirtualDesktop desktop;
    WindowedProgram game(desktop, {BuiltProgram("guided"), "--data-dir", dataFolder(), "--size", "540x960"});
    ASSERT_TRUE(game.WaitForLog("MyGuideWordsPanel end in", 60));
    game.Capture().Save("/tmp/guide_1.png");
    game.Click(204, 879);
    ASSERT_TRUE(game.WaitForLog("] GuideWordsPanel end in"));
    game.Capture().Save("/tmp/guide_2.png");
    game.Click(204, 500);
    ASSERT_TRUE(game.WaitForLog("] GuideWordsPanel end out"));
    game.Capture().Save("/tmp/guide_3.png");
}

}  // namespace
}  // namespace Testing
