/*
 * Plays two steps of the tutorial in the real program and checks both the picture and the saved
 * progress. The engine inside the test writes the starting save and is shut down, the program then
 * runs on the same data folder, and afterwards the engine starts again to load what the program
 * left there.
 */
#include "tests/support/fixtures/tutorial.h"

#include "tests/e2e/support/windowed_program.h"
#include "tests/support/fixtures/game_test.h"

namespace Testing {
namespace {

// The middles of the upgrade buttons in a window of 540 by 960.
constexpr int kAddCarX = 204;
constexpr int kAddMinerX = 468;
constexpr int kButtonY = 879;

// The brightest channel decides, so a strongly coloured pixel counts as bright even if its other
// channels are dark.
bool IsBright(Platform::Color32 pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) > 170;
}

/// The sky is dark.
bool IsMasked(const Screenshot& shot) {
    return !IsBright(shot.At(20, 20));
}

/// All four buttons could be bright, but only the one at `raisedX` is.
bool ShowsOnlyRaised(const Screenshot& shot, int raisedX) {
    // Each button is probed 55 left of its middle and 10 above: for the one at 204 that is the
    // pixel (149, 869). Exactly the raised one must be bright.
    return std::ranges::all_of(std::array{72, kAddCarX, 336, kAddMinerX},
                               [&](int x) { return IsBright(shot.At(x - 55, kButtonY - 10)) == (x == raisedX); });
}

/// Known by its cuff, which reaches below the buttons.
bool ShowsHandOn(const Screenshot& shot, int x) {
    // The area ends at row 959, the last one of a window 960 high; a lower one would make Count
    // throw.
    return shot.Count(0xffad2e, {x - 10, 935, 60, 25}) > 80;
}

using TutorialWindowTest = GameTest;

TEST_F(TutorialWindowTest, ShowsTheMaskTheRaisedButtonAndTheHand) {
    WriteTutorial();
    WriteSave({.coins = "100000", .pits = 1});
    QuitEngine();
    const VirtualDesktop desktop;
    WindowedProgram game(desktop, {BuiltProgram("guided"), "--data-dir", dataFolder(), "--size", "540x960"});
    ASSERT_TRUE(game.WaitForLog("#GuideStep Start:11", 60));
    ASSERT_TRUE(game.WaitForPicture([](const Screenshot& shot) {
        // The area has 31,000 pixels, so nearly half of them must have this colour.
        const bool showsWords = shot.Count(0xfff4dc, {50, 640, 310, 100}) > 15000;
        return IsMasked(shot) && ShowsOnlyRaised(shot, kAddCarX) && ShowsHandOn(shot, kAddCarX + 30) && showsWords;
    }));

    // This button is not the raised one. The click comes first so that the miner level of 2
    // expected at the end shows that only the later click on it counted.
    game.Click(kAddMinerX, kButtonY);
    game.Click(kAddCarX, kButtonY);
    ASSERT_TRUE(game.WaitForLog("#GuideStep Start:12"));
    game.Click(270, 480);
    ASSERT_TRUE(game.WaitForPicture([](const Screenshot& shot) {
        return IsMasked(shot) && ShowsOnlyRaised(shot, kAddMinerX) && ShowsHandOn(shot, kAddMinerX);
    }));
    game.Click(kAddMinerX, kButtonY);
    EXPECT_TRUE(game.WaitForPicture(std::not_fn(IsMasked)));

    EXPECT_EQ(game.Quit(), 0);
    StartEngine();
    Meridel::Game::PlayerInfoMgr::Load();
    EXPECT_EQ(std::tuple(progress().lstTrains.size(), progress().minerLevel), std::tuple(2u, 2));
}

}  // namespace
}  // namespace Testing
