#include <algorithm>
#include <chrono>
#include <string>

#include <fmt/format.h>

#include "tests/soak/soak.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

/// The game's own frame count from the first frame to the mine, in a new data folder.
long FramesToTheMine() {
    const TempFolder data;
    ChildProcess game({Soak::GameProgram(), data.path().string(), "quit", "2000"});
    for (std::string line = game.ReadLine(120);; line = game.ReadLine(120)) {
        if (line.rfind("mine ", 0) == 0) return std::stol(line.substr(5));
    }
}

// A sanitizer that finds a leak, a race or undefined behaviour makes the status other than 0. The first frames have the
// services' requests under way, which the quit must wait for or drop.
TEST(QuitTest, QuittingInAnyFrameUpToTheMineEndsWithinASecond) {
    const long mine = FramesToTheMine();
    const long every = std::max(1L, Soak::Length("QUIT_EVERY", mine / 6));
    double slowest = 0;
    int quits = 0;
    for (long frame = 1; frame <= mine + every; frame += every) {
        const TempFolder data;
        ChildProcess game({Soak::GameProgram(), data.path().string(), "quit", std::to_string(frame)});
        while (game.ReadLine(120) != "quitting") {
        }
        const auto start = std::chrono::steady_clock::now();
        const std::optional<int> status = game.Wait(1);
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ASSERT_EQ(status, 0) << "quit in frame " << frame << "\n" << game.errors();
        ++quits;
    }
    Soak::Report("quits", "frames to the mine", std::to_string(mine));
    Soak::Report("quits", "quits", fmt::format("{}, one in every {} frames", quits, every));
    Soak::Report("quits", "slowest", fmt::format("{:.3f} s", slowest));
}

}  // namespace
}  // namespace Testing
