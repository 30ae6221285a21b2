#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/e2e/support/windowed_program.h"
#include "tests/support/fixtures/game_test.h"
#include "tests/support/service_journal.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Meridel::Game::PlayerInfoMgr;
using Errors = ChildProcess::ErrorStream;

/// The balance at the top of the mine, digits on a plate: how much of the plate shows changes with the digits.
constexpr Area kBalance{220, 16, 150, 40};
constexpr int kPlate = 0x3d2a78;

/// An ordinary way for a run to end, and where the run's standard error leads.
struct Ending {
    std::string name;
    Errors errors;
    std::function<void(VirtualDesktop&, WindowedProgram&)> end;
};

/// Whether the mine shows and its balance changes: the game saves as play begins and then once a minute, so the coins
/// of its first seconds at the mine are on disk only if the end saved them.
testing::AssertionResult EarnsCoins(const WindowedProgram& game) {
    if (!game.WaitForPicture([](const Screenshot& shot) { return shot.Count(kPlate, kBalance) > 2500; }, 60))
        return testing::AssertionFailure() << "The mine never showed";
    const int firstPlate = game.Capture().Count(kPlate, kBalance);
    if (!game.WaitForPicture([&](const Screenshot& shot) { return shot.Count(kPlate, kBalance) != firstPlate; }))
        return testing::AssertionFailure() << "The balance never changed";
    return testing::AssertionSuccess();
}

/// The limit that `ulimit -t` sets, reached a second from now: the soft one sends SIGXCPU, and the hard one, a minute
/// later, SIGKILL.
void LimitProcessorTime(WindowedProgram& game) {
    const auto soft = static_cast<long>(std::ceil(game.cpuTime())) + 1;
    RunProgram({"prlimit", "--pid", std::to_string(game.process().id()), fmt::format("--cpu={}:{}", soft, soft + 60)});
}

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class EndingTest : public GameTest, public testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, SavesThePlayAndEndsInOrder) {
    WriteSave({.cars = {1, 1, 1, 1, 1}, .miners = 2});
    const fs::path save = PlayerInfoMgr::dataFilePath();
    QuitEngine();
    VirtualDesktop desktop;
    WindowedProgram game(desktop, {BuiltProgram("oreloop"), "--data-dir", dataFolder(), "--size", "540x960"},
                         GetParam().errors);
    ASSERT_TRUE(EarnsCoins(game));
    const fs::file_time_type lastSave = fs::last_write_time(save);

    GetParam().end(desktop, game);
    EXPECT_EQ(game.process().Wait(), 0) << game.log();
    EXPECT_THAT(game.log(), testing::Not(testing::ContainsRegex("\\[(error|exception)]")));
    EXPECT_GT(fs::last_write_time(save), lastSave);
    EXPECT_EQ(fs::file_size(dataFolder() / "lock"), 0) << "The log went into a file of the data folder";

    StartEngine();
    PlayerInfoMgr::Load();
    EXPECT_GT(progress().GetCoins(), 0);
    // The analytics heard of the quit, which hands them the last coins, and the journal was written after that.
    std::string lastReported;
    for (const auto& line : ReadJournal(dataFolder())) {
        if (line.at("service") == "thinkingdata" && line.at("call") == "UserSet")
            lastReported = line.at("args").at("player_coins");
    }
    EXPECT_EQ(lastReported, progress().strCoins);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTest,
    testing::Values(
        Ending{"HangUp", Errors::Kept,
               [](VirtualDesktop&, WindowedProgram& game) { game.process().SendSignal(SIGHUP); }},
        Ending{"DisplayGone", Errors::Kept, [](VirtualDesktop& desktop, WindowedProgram&) { desktop.EndServer(); }},
        Ending{"WindowDestroyed", Errors::Kept, [](VirtualDesktop&, WindowedProgram& game) { game.DestroyWindow(); }},
        Ending{"ProcessorTimeLimit", Errors::Kept,
               [](VirtualDesktop&, WindowedProgram& game) { LimitProcessorTime(game); }},
        Ending{"TerminateWithNobodyReadingTheLog", Errors::PipeWithoutReader,
               [](VirtualDesktop&, WindowedProgram& game) { game.process().SendSignal(SIGTERM); }},
        Ending{"TerminateWithTheLogClosed", Errors::Closed,
               [](VirtualDesktop&, WindowedProgram& game) { game.process().SendSignal(SIGTERM); }}),
    [](const testing::TestParamInfo<Ending>& way) { return way.param.name; });

// As after a run under `ulimit -f` that filled the journal up to the limit: the next write past it fails, and the
// game plays on, and quits, as it does on a full disk.
TEST_F(GameTest, AFileThatReachesTheLimitOnItsSizeStopsThatFileAlone) {
    WriteSave({.cars = {1, 1, 1, 1, 1}, .miners = 2});
    const fs::path save = PlayerInfoMgr::dataFilePath();
    QuitEngine();
    constexpr std::size_t kLimit = 64 << 10;
    const std::string line = "{\"service\": \"host\", \"call\": \"Earlier\", \"args\": {}}\n";
    {
        std::ofstream journal(dataFolder() / "services.jsonl", std::ios::trunc);
        for (std::size_t size = 0; size + line.size() <= kLimit; size += line.size()) journal << line;
    }
    const VirtualDesktop desktop;
    WindowedProgram game(desktop, {"prlimit", fmt::format("--fsize={}", kLimit), BuiltProgram("oreloop"), "--data-dir",
                                   dataFolder(), "--size", "540x960"});
    ASSERT_TRUE(EarnsCoins(game));
    EXPECT_THAT(game.log(), testing::HasSubstr("File too large"));
    const fs::file_time_type lastSave = fs::last_write_time(save);

    EXPECT_EQ(game.Quit(), 0) << game.log();
    EXPECT_GT(fs::last_write_time(save), lastSave);
}

// The null output of the sound library never closes once the wall clock has gone back past its start.
TEST_F(GameTest, AQuitEndsSoonAfterItsSaveWhateverTheSoundLibraryWaitsFor) {
    WriteSave({.cars = {1, 1, 1, 1, 1}, .miners = 2});
    const fs::path save = PlayerInfoMgr::dataFilePath();
    QuitEngine();
    const VirtualDesktop desktop;
    const std::string preload = fmt::format("LD_PRELOAD={}:{}", BuiltProgram("libkeep_libraries.so").string(),
                                            BuiltProgram("libwall_clock_step.so").string());
    WindowedProgram game(desktop, {"env", preload, "ORELOOP_WALL_CLOCK_STEP_AFTER=5", BuiltProgram("oreloop"),
                                   "--data-dir", dataFolder(), "--size", "540x960"});
    ASSERT_TRUE(EarnsCoins(game));
    ASSERT_TRUE(game.WaitForLog("The wall clock went back an hour."));
    const fs::file_time_type lastSave = fs::last_write_time(save);

    game.process().SendSignal(SIGTERM);
    EXPECT_EQ(game.process().Wait(10), 0) << game.log();
    EXPECT_GT(fs::last_write_time(save), lastSave);
}

}  // namespace
}  // namespace Testing
