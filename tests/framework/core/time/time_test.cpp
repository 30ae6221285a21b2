/*
 * Tests timers, delayed calls, date comparisons and timestamps against a clock that the tests move
 * themselves. Time passes through RunFrames and RunSeconds, or in one jump through Clock, so
 * delays are checked without real waiting. The timer cases collect the tick numbers that their
 * callbacks get, which shows both how often and in what order an entry fired.
 */
#include "framework/core/event/event_system.h"
#include "framework/core/time/delayed_call.h"
#include "framework/core/time/time_helper.h"
#include "framework/core/time/time_stamps.h"
#include "framework/core/time/timer.h"
#include "platform/base/time/clock.h"
#include "platform/host/prefs.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

struct TimerTest : Testing::EngineTest {
    std::vector<int> ticks;
    Delegate<void(int)> record = [this](int tick) { ticks.push_back(tick); };
};

TEST_F(TimerTest, RepeatsCancelsAndForgetsIds) {
    const int thrice = Timer::S().Post2Really(record, 1, 3);
    const int cancelled = Timer::S().Post2Scale(record, 1);
    EXPECT_EQ(cancelled, thrice + 1);
    EXPECT_TRUE(Timer::S().Cancel(cancelled));
    // Cancelling twice succeeds, since no frame has run in between to clear the entry away. An
    // entry that has used up its repeats is forgotten, and its id then gives false.
    EXPECT_TRUE(Timer::S().Cancel(cancelled));
    RunSeconds(0.9);
    EXPECT_TRUE(ticks.empty());
    RunSeconds(5);
    EXPECT_THAT(ticks, ElementsAre(1, 2, 3));
    EXPECT_FALSE(Timer::S().Cancel(thrice));
}

TEST_F(TimerTest, OnlyTheScaledClockStopsWithTheGame) {
    Time::setTimeScale(0);
    Timer::S().Post2Scale(record, 0.1, 2);
    // A count of 0 still fires once.
    Timer::S().Post2Really(record, 0.1, 0);
    RunSeconds(1);
    EXPECT_THAT(ticks, ElementsAre(1));
}

TEST_F(TimerTest, AnEntryThatThrowsAnythingWithANegativeDelayGoesOnOnceAFrame) {
    // A delay that has always run out must not make the entry repeat within one frame: three
    // frames give three ticks. Nor does throwing remove it, whatever the type thrown.
    Timer::S().Post2Really(
        [&](int tick) {
            record(tick);
            throw std::runtime_error("broken");
        },
        -5, Timer::kForever);
    Timer::S().Post2Scale([](int) { throw 42; }, 0, Timer::kForever);
    RunFrames(3);
    EXPECT_THAT(ticks, ElementsAre(1, 2, 3));
    EXPECT_EQ(m_Log.Count("broken"), 3);
    EXPECT_EQ(m_Log.Count("Unknown exception"), 3);
}

TEST_F(TimerTest, StaysExactAfterWeeksAndAnnouncesTheDate) {
    int dates = 0;
    EventSystem::S().Register(EngineEventID::OnDateUpdate, [&] { ++dates; });
    Timer::S();
    RunSeconds(61);
    EXPECT_EQ(dates, 0);
    // A jump over sixty midnights is announced once, not sixty times.
    Clock::Advance(TimeSpan::FromDays(60).totalSeconds());
    RunFrames();
    EXPECT_EQ(dates, 1);

    // Sixty days are 5,184,000 seconds, where neighbouring float values lie half a second apart. A
    // clock kept in float would lose this delay of 0.04, which should run out on the third frame.
    Timer::S().Post2Really(record, 0.04);
    RunFrames(2);
    EXPECT_TRUE(ticks.empty());
    RunFrames();
    EXPECT_THAT(ticks, ElementsAre(1));
}

TEST_F(TimerTest, ATimeInThePastFiresAtOnce) {
    Timer::S().Post2Really(record, Clock::now().AddSeconds(-0.5));
    EXPECT_FALSE(m_Log.Has("Timer Set Pass Time..."));
    // Half a second late passes without a word and a whole second is logged, yet both entries fire
    // on the next frame.
    Timer::S().Post2Really(record, Clock::now().AddSeconds(-1));
    EXPECT_TRUE(m_Log.Has("Timer Set Pass Time..."));
    RunFrames();
    EXPECT_THAT(ticks, ElementsAre(1, 1));
}

TEST_F(TimerTest, ADelayedCallReplacesTheOneThatItStops) {
    auto& host = Node::Create("Host").Add<Behaviour>();
    const auto first = CustomExtensions::CallWithDelay(
        host, [&] { record(1); }, 0);
    // The first call was due on the next frame. Handing it over here stops it before it runs, so 1
    // is not recorded.
    CustomExtensions::CallWithDelay(
        host, first, [&] { record(2); }, 0.5f);
    RunSeconds(0.4);
    EXPECT_TRUE(ticks.empty());
    RunSeconds(0.2);
    EXPECT_THAT(ticks, ElementsAre(2));
}

using DatesTest = Testing::EngineTest;

TEST_F(DatesTest, TodayAndYesterdayAreWholeDates) {
    Clock::SetWallClock(DateTime(2025, 7, 1, 8));
    EXPECT_TRUE(TimeHelper::IsToday(DateTime(2025, 7, 1, 23)));
    // The same day number in another month must not match, and below, yesterday has to reach back
    // across the end of a month.
    EXPECT_FALSE(TimeHelper::IsToday(DateTime(2025, 6, 1)));
    EXPECT_TRUE(TimeHelper::IsYesterday(DateTime(2025, 6, 30, 1)));
    EXPECT_FALSE(TimeHelper::IsYesterday(DateTime(2025, 5, 30)));
    // Part seconds are cut off, so 90.5 gives 90. A text without a time gives the largest int, as
    // if it were endlessly long ago.
    EXPECT_EQ(TimeHelper::PassSecond(std::to_string(Clock::now().AddSeconds(-90.5).ticks())), 90);
    EXPECT_EQ(TimeHelper::PassSecond(""), 2147483647);
}

TEST_F(DatesTest, StampsAndDays) {
    using namespace CustomExtensions;
    EXPECT_EQ(GetTimeStamp(), "1749988800000");
    EXPECT_EQ(std::to_string(CurrentTimeMillis()), GetTimeStampUni());
    EXPECT_EQ(GetSecFromTimestamps(GetTimeStampAfterSec(GetTimeStamp(), -30)), 30);
    EXPECT_THROW(GetTimeFromTimestamp("soon"), std::invalid_argument);

    std::vector<int> days;
    for (const int day : {15, 15, 17, 16, 18}) {
        Clock::SetWallClock(DateTime(2025, 6, day, 9));
        days.push_back(CheckIsNewDay("day"));
    }
    // With nothing stored the result is 999999. The step back to the 16th gives -1 and leaves the
    // 17th stored, so the 18th counts as 1 and not 2.
    EXPECT_THAT(days, ElementsAre(999999, 0, 2, -1, 1));
    Prefs::SetString("day", "never");
    // A stored text that is no date also gives -1, but it is replaced by today, so the next call
    // gives 0.
    EXPECT_EQ(CheckIsNewDay("day"), -1);
    EXPECT_EQ(CheckIsNewDay("day"), 0);
}

}  // namespace
}  // namespace Torvik
