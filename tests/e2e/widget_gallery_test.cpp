/*
 * Shows a scene of interface widgets in the probe program and judges it by counting coloured
 * pixels. The test waits for the scene to settle, measures one still picture for clipping, then
 * clicks to open a menu and ends the program.
 */
#include <gmock/gmock.h>

#include "tests/e2e/support/windowed_program.h"

namespace Testing {
namespace {

constexpr int kBackground = 0x204060;
constexpr int kCell = 0x3a8ee6;
constexpr int kSpark = 0xffff00;
constexpr int kWipe = 0xe04080;
constexpr int kMenu = 0x20c040;

TEST(WidgetGalleryTest, ListsAndParticlesAreClippedTheWipeOpensAndAMenuFliesOut) {
    const VirtualDesktop desktop(1280, 1100);
    WindowedProgram program(desktop, {"env", "PROBE_SCENE=WidgetGallery", BuiltProgram("probe")});
    constexpr Area kMask{40, 780, 120, 100};
    constexpr Area kAroundMask{10, 750, 180, 160};
    const auto hasSettled = [&](const Screenshot& shot) {
        return shot.Count(kSpark, kMask) > 2000 && shot.Shows(kWipe, 213, 783) && shot.Shows(kBackground, 260, 790);
    };
    ASSERT_TRUE(program.WaitForPicture(hasSettled)) << program.log();

    const Screenshot shot = program.Capture();
    // The outer area leaves a margin of 30 pixels on every side of the mask, so equal counts mean
    // that no spark was drawn in that margin.
    EXPECT_EQ(shot.Count(kSpark, kAroundMask), shot.Count(kSpark, kMask));
    EXPECT_GT(shot.Count(kCell, {20, 20, 500, 200}), 30'000);
    // The list area ends at row 219, and this strip just below it must hold no cell colour.
    EXPECT_EQ(shot.Count(kCell, {20, 221, 500, 15}), 0);

    program.Click(470, 900);
    EXPECT_TRUE(program.WaitForPicture([](const Screenshot& now) { return now.Shows(kMenu, 435, 795); }));
    EXPECT_EQ(program.Quit(), 0) << program.log();
}

}  // namespace
}  // namespace Testing
