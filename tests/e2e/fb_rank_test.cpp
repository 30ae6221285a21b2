/*
 * Runs the probe program with its ranking scene on a virtual desktop and judges the picture by
 * counting pixels of three colours. The test passes once one screenshot has enough of each and the
 * program then quits with 0.
 */
#include <gmock/gmock.h>

#include "tests/e2e/support/windowed_program.h"

namespace Testing {
namespace {

constexpr int kScore = 0xffd23a;
constexpr int kCrown = 0xf29a12;
constexpr int kRowShade = 0xdfb979;

TEST(FBRankTest, TheRankingShowsScoresCrownsAndShadedRows) {
    const VirtualDesktop desktop(720, 1280);
    WindowedProgram program(desktop, {"env", "PROBE_SCENE=FBRankProbe", BuiltProgram("probe")});
    constexpr Area kWindow{0, 0, 540, 960};
    // The counts are lower bounds and must hold in the same screenshot.
    const auto hasRanking = [&](const Screenshot& shot) {
        return shot.Count(kScore, kWindow) > 1000 && shot.Count(kCrown, kWindow) > 50 &&
               shot.Count(kRowShade, kWindow) > 10'000;
    };
    EXPECT_TRUE(program.WaitForPicture(hasRanking)) << program.log();
    EXPECT_EQ(program.Quit(), 0) << program.log();
}

}  // namespace
}  // namespace Testing
