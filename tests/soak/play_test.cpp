#include <algorithm>
#include <string>

#include "platform/base/time/clock.h"
#include "platform/host/journal.h"
#include "tests/soak/soak.h"
#include "tests/support/fixtures/game_test.h"

namespace Testing {
namespace {

using namespace Platform;
using Holdings = Soak::Holdings;

/// The largest of each count over a stretch of play.
Holdings Most(const Holdings& a, const Holdings& b) {
    return {.memory = std::max(a.memory, b.memory),
            .nodes = std::max(a.nodes, b.nodes),
            .tweens = std::max(a.tweens, b.tweens),
            .timers = std::max(a.timers, b.timers),
            .listeners = std::max(a.listeners, b.listeners),
            .journalBytes = std::max(a.journalBytes, b.journalBytes)};
}

class PlayTest : public GameTest {
protected:
    /// Four frames a second: the fixed steps, and so the play, are the same as at sixty.
    PlayTest() { m_FrameRate = 4; }

    /// A minute of a player who boosts now and then, presses every button and sometimes leaves and comes back.
    /// Gives the most that it held, looked at every few seconds.
    Holdings PlayAMinute(long minute) {
        const double start = Clock::realTime();
        Holdings most;
        for (int i = 0; i < 6; ++i) {
            TapScene();
            RunSeconds(4);
            most = Most(most, Holdings::Measure(dataFolder()));
        }
        for (const UpgradeType type :
             {UpgradeType::MergeTrain, UpgradeType::AddTrain, UpgradeType::AddPit, UpgradeType::AddMiner}) {
            TapUpgrade(type);
        }
        if (minute % 7 == 0) {
            engine().SetPaused(true);
            RunFrames(3);
            engine().SetPaused(false);
        }
        if (minute % 11 == 0) {
            engine().SetFocused(false);
            RunFrames(3);
            engine().SetFocused(true);
        }
        RunSeconds(60 - (Clock::realTime() - start));
        // The log is kept in memory, so it is looked at and let go of as the play goes on.
        EXPECT_THAT(m_Log.errors(), testing::IsEmpty()) << "in minute " << minute;
        m_Log.Clear();
        return Most(most, Holdings::Measure(dataFolder()));
    }
};

// The full mine, so that nothing may rightly grow: after a warm-up, what any stretch of play holds at its most is no
// more than the warm-up's next stretch held.
TEST_F(PlayTest, ADayOfPlayAcrossMidnightAndClockChangesHoldsNoMore) {
    const long minutes = Soak::Length("PLAY_MINUTES", 8);
    const long shiftEvery = minutes >= 600 ? 97 : 5;
    Clock::SetWallClock(DateTime(2025, 6, 15, 23, 58, 0));
    BootToMine({.coins = "1000000000000000000000000",
                .cars = std::vector(25, 5),
                .pits = 4,
                .miners = 10,
                .carsAdded = 25,
                .merges = 40});

    const long warmUp = std::max(2L, minutes / 8);
    const long stretch = std::max(3L, minutes / 8);
    Holdings baseline;
    Holdings later;
    int shifts = 0;
    for (long minute = 1; minute <= minutes; ++minute) {
        const Holdings most = PlayAMinute(minute);
        if (minute % shiftEvery == 0) {
            // Back two hours, then forward five, and so on: a player who sets the phone's clock to win a reward.
            const double hours = ++shifts % 2 ? -2 : 5;
            Clock::SetWallClock(Clock::now().AddHours(hours));
        }
        if (minute > warmUp && minute <= warmUp + stretch) baseline = Most(baseline, most);
        if (minute > minutes - stretch) later = Most(later, most);
        if (minute % 60 == 0 || minute == minutes) {
            Soak::Report("play", "minute " + std::to_string(minute), Holdings::Measure(dataFolder()).ToString());
        }
    }
    Journal::Flush();
    Soak::Report("play", "after warm-up, at most", baseline.ToString());
    Soak::Report("play", "at the end, at most", later.ToString());
    Soak::Report("play", "clock changes", std::to_string(shifts));

    EXPECT_LE(later.nodes, baseline.nodes);
    // Pops and labels come and go with the cars, so one stretch may be busier than another; a leak outgrows that.
    EXPECT_LE(later.tweens, baseline.tweens + baseline.tweens / 5);
    EXPECT_LE(later.timers, baseline.timers);
    EXPECT_LE(later.listeners, baseline.listeners);
    // The allocator's own bookkeeping moves a little; a leak of a node or a label a minute would not.
    EXPECT_LE(later.memory, baseline.memory + (256 << 10));
    EXPECT_LE(Holdings::Measure(dataFolder()).journalBytes, 2 * Journal::kMaxBytes);
    EXPECT_EQ(progress().trainCount(), 25);
}

}  // namespace
}  // namespace Testing
