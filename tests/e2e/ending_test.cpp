#include <csignal>
#include <filesystem>
#include <functional>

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

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class EndingTest : public GameTest, public testing::WithParamInterface<Ending> {};

// The game saves as play begins and then once a minute, so the coins of its first seconds at the mine are on disk
// only if the end saved them.
TEST_P(EndingTest, SavesThePlayAndEndsInOrder) {
    WriteSave({.cars = {1, 1, 1, 1, 1}, .miners = 2});
    const fs::path save = PlayerInfoMgr::dataFilePath();
    QuitEngine();
    VirtualDesktop desktop;
    WindowedProgram game(desktop, {BuiltProgram("oreloop"), "--data-dir", dataFolder(), "--size", "540x960"},
                         GetParam().errors);
    ASSERT_TRUE(game.WaitForPicture([](const Screenshot& shot) { return shot.Count(kPlate, kBalance) > 2500; }, 60));
    const int firstPlate = game.Capture().Count(kPlate, kBalance);
    ASSERT_TRUE(game.WaitForPicture([&](const Screenshot& shot) { return shot.Count(kPlate, kBalance) != firstPlate; }))
        << "The balance never changed";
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
    testing::Values(Ending{"HangUp", Errors::Kept,
                           [](VirtualDesktop&, WindowedProgram& game) { game.process().SendSignal(SIGHUP); }},
                    Ending{"DisplayGone", Errors::Kept,
                           [](VirtualDesktop& desktop, WindowedProgram&) { desktop.EndServer(); }},
                    Ending{"TerminateWithNobodyReadingTheLog", Errors::PipeWithoutReader,
                           [](VirtualDesktop&, WindowedProgram& game) { game.process().SendSignal(SIGTERM); }},
                    Ending{"TerminateWithTheLogClosed", Errors::Closed,
                           [](VirtualDesktop&, WindowedProgram& game) { game.process().SendSignal(SIGTERM); }}),
    [](const testing::TestParamInfo<Ending>& way) { return way.param.name; });

}  // namespace
}  // namespace Testing
