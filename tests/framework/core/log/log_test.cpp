/*
 * Checks which entries each log level lets through, how patterns are filled in and how timed spans
 * are reported. The results are read from the lines the fixture's log has captured.
 */
#include "framework/core/log/log.h"

#include "framework/core/log/time_debugger.h"
#include "platform/base/time/clock.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

using LogTest = Testing::EngineTest;

TEST_F(LogTest, EachLevelAddsOneKindOfLine) {
    for (int level = 0; level <= 5; ++level) {
        m_Log.Clear();
        Log::setLevel(static_cast<LogLevel>(level));
        Log::e(std::runtime_error("exception"));
        Log::e(std::make_exception_ptr(42));
        Log::e("error");
        Log::w("warning");
        Log::i("info");
        std::vector<std::string> expected{"exception", "Unknown exception", "error", "warning", "info"};
        // Level 0 writes nothing. Level 1 writes both exception lines, levels 2 to 4 add one kind
        // each, and 5 adds no more: level 2 gives min(2, 4) + 1 = 3 lines.
        expected.resize(std::min(level, 4) + (level > 0 ? 1 : 0));
        EXPECT_EQ(m_Log.lines(), expected);
    }
}

TEST_F(LogTest, OutsideTextAndBadPatternsAreWrittenAsTheyStand) {
    m_Log.Clear();
    Log::i(R"({"a":{"b":1}})");
    // Doubled braces become single ones around the argument, whose own "{1}" is not filled in
    // again.
    Log::i("{{{0}}} {1}", "{1}", LogLevel::Max);
    Log::i("{3} {", 1);
    Log::i("{{doubled}}");
    // Text passed as a std::string keeps its doubled braces, while the literal above loses one of
    // each pair.
    Log::i(std::string("{{outside}}"));
    EXPECT_THAT(m_Log.lines(), ElementsAre(R"({"a":{"b":1}})", "{{1}} Max", "{3} {", "{doubled}", "{{outside}}"));
}

TEST_F(LogTest, TimedSpansNestAndShortOnesAreLeftOut) {
    TimeDebugger timing("T");
    timing.Begin("outer");
    timing.Begin("instant");
    timing.End();
    Clock::Advance(0.25);
    timing.End();
    // One End more than there were Begins, which must do no harm.
    timing.End();
    // The inner span took no time and is left out even at a limit of 0; the outer one took 0.25 s,
    // that is 250 ms or 2500000 ticks.
    timing.Dump(0);
    EXPECT_EQ(
        m_Log.lines().back(),
        "Begin Dump Time Debugger :T\n\n#      outer: [PassTime:250, PassTicks:2500000]\n\nEnd Dump Time Debugger :T");
}

}  // namespace
}  // namespace Torvik
