/*
 * Checks the debug logger's two outputs, a file and an overlay of the latest problems, which
 * InitDebuggerLog switches on separately. Log entries are collected first and reach the file or
 * the screen as frames run, so the tests run frames before they look. Written() reads the file
 * back and ShownRows() reads the labels of the overlay.
 */
#include "framework/core/log/debug_logger.h"
#include "framework/core/log/log.h"
#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/engine/canvas/text/label.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using namespace testing;

class DebugLoggerTest : public Testing::EngineTest {
protected:
    std::string Written(std::string_view folder = ".") {
        // A file that does not exist reads as empty text, so an empty result may mean either.
        return ReadFile(dataFolder() / folder / "outLog.txt").value_or("");
    }

    static std::vector<std::string> ShownRows() {
        std::vector<std::string> rows;
        // Needs the DebugOverlay node to exist, so call it only after the overlay has been
        // switched on.
        for (const auto& label : World::S().FindNode("DebugOverlay")->GetAllInChildren<Label>()) {
            rows.push_back(label->text());
        }
        return rows;
    }
};

TEST_F(DebugLoggerTest, WritesEachEntryOnceToANewFileUntilTheQuit) {
    ReplaceFile(dataFolder() / "outLog.txt", "stale\n");
    DebugLogger::S().InitDebuggerLog("", true, false);
    // Repeating the call must neither write entries twice nor change the result.
    DebugLogger::S().InitDebuggerLog("", true, false);
    Log::i("one");
    Log::e("two");
    RunFrames(2);
    EXPECT_EQ(Written(), "one\ntwo\n");
    EXPECT_FALSE(World::S().FindNode("DebugOverlay"));
    // No frame runs after this entry, so quitting itself has to write it out.
    Log::i("last");
    QuitEngine();
    EXPECT_EQ(Written(), "one\ntwo\nlast\n");
}

TEST_F(DebugLoggerTest, ShowsTheLatestProblemsWithTheirOrigin) {
    DebugLogger::S().InitDebuggerLog("", false, true);
    for (int i = 0; i < 30; ++i) Log::e("error {0}", i);
    Log::i("no problem");
    const auto& lines = DebugLogger::lines();
    // A problem puts its message and then its origin into the list, so the newest error fills the
    // last two of the 21 lines kept. The info entry after it adds none.
    ASSERT_EQ(lines.size(), 21U);
    EXPECT_EQ(lines[19], "error 29");
    EXPECT_THAT(lines[20], StartsWith("debug_logger_threads_test.cpp: "));

    DebugLogger::SaveLog({"cars", 3});
    RunFrames(3);
    EXPECT_EQ(ShownRows().back(), "cars, 3");
    EXPECT_EQ(Written(), "");

    DebugLogger::S().InitDebuggerLog("", false, false);
    RunFrames();
    EXPECT_THAT(ShownRows(), IsEmpty());
    // Once the quit flag is set, SaveLog is ignored and the last line stays as it was.
    MonoSingleton::setIsApplicationQuit(true);
    DebugLogger::SaveLog({"too late"});
    EXPECT_EQ(lines.back(), "cars, 3");
}

TEST_F(DebugLoggerTest, KeepsOnlySoManyLinesForAFileThatCannotBeWritten) {
    // A plain file takes the place of the log folder, so nothing can be written and the lines pile
    // up in memory.
    ReplaceFile(dataFolder() / "logs", "in the way");
    DebugLogger::S().InitDebuggerLog((dataFolder() / "logs").string(), true, false);
    // Seven more than the limit: entries 0 to 6, the oldest, are dropped and the text starts at 7.
    // The notice about them is one line more, hence the count of kMaxPendingLines + 1.
    for (std::size_t i = 0; i < DebugLogger::kMaxPendingLines + 7; ++i) Log::i(i);
    RunFrames(2);
    m_Log.Clear();
    std::filesystem::remove(dataFolder() / "logs");
    // With a real folder in place the waiting lines are written by themselves, without another
    // InitDebuggerLog.
    std::filesystem::create_directory(dataFolder() / "logs");
    RunFrames(2);
    const std::string text = Written("logs");
    EXPECT_TRUE(text.starts_with("[7 lines dropped]\n7\n8\n"));
    EXPECT_EQ(std::ranges::count(text, '\n'), DebugLogger::kMaxPendingLines + 1);
}

TEST_F(DebugLoggerTest, TakesEntriesFromOtherThreads) {
    DebugLogger::S().InitDebuggerLog("", true, true);
    std::jthread writer([] {
        for (int i = 0; i < 200; ++i) Log::w("w");
    });
    // Each entry is "w" and a line break, so 200 of them make 400 bytes. Frames go on running
    // until the file has them all.
    EXPECT_TRUE(RunUntil([&] { return Written().size() >= 400; }));
    EXPECT_EQ(std::ranges::count(Written(), 'w'), 200);
}

TEST_F(DebugLoggerTest, DumpsFiveFramesFromTheCallerOn) {
    m_Log.Clear();
    // Has to stand directly above the DumpStack call, whose line number the first frame must show.
    const int line = __LINE__ + 1;
    DebugLogger::DumpStack();
    ASSERT_THAT(m_Log.lines(), ElementsAre("********** BEGIN STACK **********", _, "**********  END STACK **********"));
    const auto frames = Text::Split(m_Log.lines()[1], '\n', Text::EmptyPieces::Drop);
    ASSERT_EQ(frames.size(), 5U);
    EXPECT_THAT(frames[0],
                AllOf(StartsWith("debug_logger_threads_test.cpp: "), EndsWith(fmt::format("TestBody() :[{}]", line))));
}

}  // namespace
}  // namespace Torvik
