/*
 * Checks how a run ends and what it leaves in the data folder, after an orderly quit and after a
 * failure. EndRun drives each case: it changes a preference, runs frames, may report a failure,
 * then shuts the engine down and hands back the recorded reason. The tests compare that reason
 * with the number of quit hooks and the files on disk. HeldStartTest repeats this for a run whose
 * writes are held back until play begins.
 */
#include "tests/support/fixtures/engine_test.h"

#include <algorithm>

#include "platform/base/files/files.h"
#include "platform/engine/application.h"
#include "platform/engine/scene/node.h"
#include "platform/host/host.h"
#include "platform/host/journal.h"
#include "platform/host/prefs.h"

namespace Platform {
namespace {

struct QuitCounter : Behaviour {
    void OnApplicationQuit() override { ++*quits; }
    int* quits = nullptr;
};

class EngineRunTest : public Testing::EngineTest {
protected:
    /// Changes a preference, and ends the run in order or with a failure. Gives the run's failure.
    std::optional<std::string> EndRun(bool fail) {
        // The counter writes through a raw pointer into the fixture, which outlives the node, so
        // the count can still be read after shutdown.
        Node::Create("node").Add<QuitCounter>().quits = &m_Quits;
        Prefs::SetInt("changed", 1);
        RunFrames();
        if (fail) Application::Fail("The file X cannot be read");
        RunFrames();
        EXPECT_EQ(Application::S().quitRequested, true);
        // Copied before QuitEngine, so the result does not depend on what the shutdown leaves of
        // the run's state.
        std::optional<std::string> failure = Application::S().failure;
        QuitEngine();
        return failure;
    }

    int m_Quits = 0;
};

TEST_F(EngineRunTest, AnOrderlyQuitIsToldAndSavesThePreferences) {
    Application::Quit();
    EXPECT_EQ(EndRun(false), std::nullopt);
    EXPECT_EQ(m_Quits, 1);
    EXPECT_TRUE(ReadFile(dataFolder() / "prefs.json"));
}

TEST_F(EngineRunTest, AFailedRunKeepsItsFirstReasonAndTouchesNoFile) {
    Application::Fail("first");
    // EndRun reports a second failure here, and the first reason has to survive it.
    EXPECT_EQ(EndRun(true), "first");
    EXPECT_EQ(m_Quits, 0);
    EXPECT_FALSE(ReadFile(dataFolder() / "prefs.json"));
    StartEngine();
    EXPECT_FALSE(Application::S().failure) << "a new run starts clean";
}

/// As the program starts: nothing is written until play has begun.
class HeldStartTest : public EngineRunTest {
protected:
    // Set in the constructor because GoogleTest calls SetUp after construction; the flag is then
    // in place before the fixture's SetUp runs.
    HeldStartTest() { m_HoldsTheDataFolder = true; }

    /// What a start writes before play: preferences, a device id and a line of the journal.
    static void WriteAsAStartDoes() {
        Prefs::SetInt("started", 1);
        EXPECT_TRUE(Prefs::Save());
        EXPECT_EQ(Host::deviceId().size(), 32U);
        Journal::Append("host", "Started", {});
    }

    [[nodiscard]] std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
            names.push_back(entry.path().filename());
        }
        // A directory iterator gives its entries in no fixed order, so ElementsAre needs the names
        // sorted.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(HeldStartTest, AStartThatFailsWritesNothingButTheLock) {
    WriteAsAStartDoes();
    EXPECT_EQ(EndRun(true), "The file X cannot be read");
    EXPECT_EQ(m_Quits, 0);
    EXPECT_THAT(Files(), testing::ElementsAre("lock"));
}

TEST_F(HeldStartTest, AStartThatQuitsWritesWhatWaited) {
    WriteAsAStartDoes();
    Application::Quit();
    EXPECT_EQ(EndRun(false), std::nullopt);
    EXPECT_THAT(Files(), testing::ElementsAre("device_id", "lock", "prefs.json", "services.jsonl"));
}

TEST_F(HeldStartTest, AFailureOncePlayHasBegunEndsAsAQuitDoes) {
    WriteAsAStartDoes();
    Application::BeginPlay();
    // Flushed before the folder is listed, so that finding services.jsonl does not depend on when
    // the journal writes by itself.
    Journal::Flush();
    EXPECT_THAT(Files(), testing::ElementsAre("device_id", "lock", "prefs.json", "services.jsonl"));
    EXPECT_EQ(EndRun(true), "The file X cannot be read");
    // Unlike a failure before play, this one still runs the quit hook and saves the preference
    // that EndRun changed.
    EXPECT_EQ(m_Quits, 1);
    EXPECT_THAT(ReadFile(dataFolder() / "prefs.json").value_or(""), testing::HasSubstr("changed"));
}

}  // namespace
}  // namespace Platform
