#include <thread>

#include "platform/host/journal.h"
#include "platform/host/permissions.h"
#include "platform/host/stand_in.h"
#include "platform/host/vibrator.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/service_journal.h"

namespace Testing {
namespace {

using namespace Platform;
using StandInTest = EngineTest;

constexpr StandIn kShop("shop");

TEST_F(StandInTest, AnswersWhenAndHowTheScriptSays) {
    StandIns::ApplyScript(R"({"shop": {"delay": 1, "calls": {
        "Quick": {"delay": 0}, "Broken": {"outcome": "fail"}, "Lost": {"outcome": "never"}}}})");
    std::string answers;
    for (const std::string call : {"Usual", "Broken", "Lost", "Quick"}) {
        kShop.Answer(call, AnswerThread::Main,
                     [&, call](bool succeeded) { answers += call + (succeeded ? "+" : "-"); });
    }
    EXPECT_EQ(answers, "");
    RunSeconds(0.9);
    EXPECT_EQ(answers, "Quick+");
    RunSeconds(5);
    EXPECT_EQ(answers, "Quick+Usual+Broken-");
}

TEST_F(StandInTest, NoAnswerComesInItsOwnFrameOrAfterItsRun) {
    int answers = 0;
    StandIn::After(0, AnswerThread::Main, [&] { StandIn::After(0, AnswerThread::Main, [&] { ++answers; }); });
    StandIn::After(1, AnswerThread::Service, [&] { ++answers; });
    RunFrames();
    Restart();
    RunSeconds(2);
    EXPECT_EQ(answers, 0);
}

TEST_F(StandInTest, PermissionsAreAnsweredOneByOneOnAnotherThread) {
    StandIns::ApplyScript(
        R"({"host": {"permissions": {"a.b": "granted", "c": "deniedAndDontAskAgain", "*": "denied"}}})");
    std::string answers;
    const auto note = [&, main = std::this_thread::get_id()](const char* mark) {
        return [&answers, main, mark](const std::string& permission) {
            EXPECT_NE(std::this_thread::get_id(), main);
            answers += permission + mark;
        };
    };
    Permissions::Request({"a.b", "c", "d"}, {note("+"), note("-"), note("!")});
    EXPECT_FALSE(Permissions::IsGranted("a.b"));
    RunFrames();
    EXPECT_EQ(answers, "a.b+c!d-");
    EXPECT_TRUE(Permissions::IsGranted("a.b"));
    EXPECT_FALSE(Permissions::IsGranted("d"));
}

TEST_F(StandInTest, TheJournalIsWholeAtQuit) {
    Vibrator::Vibrate(100);
    kShop.Record("Buy", {{"item", "bad \xFF\n"}});
    QuitEngine();
    const std::vector<Json> lines = ReadJournal(dataFolder());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].dump(), R"({"service":"host","call":"vibrate","args":{"milliseconds":100}})");
    EXPECT_EQ(lines[1]["args"]["item"], "bad \uFFFD\n");
}

TEST_F(StandInTest, TheJournalIsBoundedAndKeepsTheNewest) {
    for (int i = 0; i < 10; ++i) {
        kShop.Record("Buy", {{"number", i}, {"ballast", std::string(Journal::kMaxBytes / 4, 'x')}});
        Journal::Flush();
    }
    EXPECT_EQ(RecordedCalls("shop", "Buy").back()["number"], 9);
    for (const char* name : {"services.jsonl", "services.jsonl.1"}) {
        EXPECT_LE(std::filesystem::file_size(dataFolder() / name), Journal::kMaxBytes);
    }
}

TEST_F(StandInTest, AJournalThatCannotBeWrittenWarnsOnce) {
    Journal::Open(dataFolder() / "missing/services.jsonl");
    for (int i = 0; i < 3; ++i) {
        kShop.Record("Buy");
        Journal::Flush();
    }
    EXPECT_EQ(m_Log.Count("journal"), 1);
}

}  // namespace
}  // namespace Testing
