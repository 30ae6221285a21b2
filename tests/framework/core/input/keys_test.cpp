/*
 * Feeds key states frame by frame and checks who hears of them: the default action for the back
 * key, or the callbacks of a key monitor. LateUpdate has to follow each RunFrames, since the
 * tracker and the inputter are driven by hand here.
 */
#include "framework/core/event/event_system.h"
#include "framework/core/input/key_code_tracker.h"
#include "framework/core/input/keyboard_inputter.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

using KeysTest = Testing::EngineTest;

TEST_F(KeysTest, EveryOtherUnhandledBackPressReachesTheDefault) {
    KeyCodeTracker tracker;
    std::vector<int> reached;
    int press = 0;
    tracker.SetDefaultProcessListener([&] { reached.push_back(press); });
    EventSystem::S().Register(EngineEventID::BackKeyDown, [&](int, const Args& args) {
        // Marks the second press as handled. Of the unhandled presses 1, 3 and 4, the first and
        // third reach the default, hence 1 and 4.
        if (press == 2) args[0].As<Ref<KeyCodeEventInfo>>()->Process();
    });
    for (press = 1; press <= 4; ++press) {
        // Down and up get a frame each, so the next round counts as a new press.
        for (const bool held : {true, false}) {
            Input::FeedKey(KeyCode::Escape, held);
            RunFrames();
            tracker.LateUpdate();
        }
    }
    EXPECT_THAT(reached, ElementsAre(1, 4));
}

TEST_F(KeysTest, AMonitorSeesBeginHoldAndEnd) {
    KeyboardInputter keyboard;
    std::string seen;
    keyboard.RegisterKeyCodeMonitor(
        KeyCode::F1, [&] { seen += 'b'; }, [&] { seen += 'e'; }, [&] { seen += 'p'; });
    Input::FeedKey(KeyCode::F1, true);
    for (int frame = 0; frame < 5; ++frame) {
        // Frame 0 gives b, frames 1 and 2 give p, the release in frame 3 gives e, and frame 4 adds
        // nothing.
        if (frame == 3) Input::FeedKey(KeyCode::F1, false);
        RunFrames();
        keyboard.LateUpdate();
    }
    EXPECT_EQ(seen, "bppe");
}

}  // namespace
}  // namespace Torvik
