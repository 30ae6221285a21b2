/*
 * Checks the conversion between pixels, dp and physical sizes, and how a screen is sorted into
 * classes. A scripted host density turns the test machine into a phone, and that density then
 * takes the place of the screen's own.
 */
#include "framework/core/util/display_metrics.h"

#include "platform/engine/screen.h"
#include "platform/host/stand_in.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik::DisplayMetricsUtil {
namespace {

class DisplayMetricsTest : public Testing::EngineTest {
protected:
    void StartOnPhone(int dpi, int width) {
        // The restart comes first, because the screen's class is kept once it is known and the
        // script would be lost in a later restart.
        Restart();
        StandIns::ApplyScript(fmt::format(R"({{"host": {{"display": {{"densityDpi": {}}}}}}})", dpi));
        Screen::Resize(width, 1920);
    }
};

TEST_F(DisplayMetricsTest, PrefersThePhonesDensityToTheScreens) {
    EXPECT_FALSE(DisplayMetricsAndroid::IsAndroid());
    EXPECT_EQ(GetDPI(), Screen::dpi());

    StartOnPhone(480, 1080);
    EXPECT_TRUE(DisplayMetricsAndroid::IsAndroid());
    EXPECT_EQ(DpToPixel(10), 30);
    EXPECT_EQ(PixelToDp(30), 9);
    // The sides are 1080 / 480 = 2.25 and 1920 / 480 * 2.54 = 10.16, rounded to one decimal.
    EXPECT_FLOAT_EQ(GetShortSideInInch(), 2.2f);
    EXPECT_FLOAT_EQ(GetLongSideInCentimeters(), 10.2f);
}

TEST_F(DisplayMetricsTest, ClassesTheScreenOnce) {
    using enum ResolutionType;
    using enum ScreenSize;
    // Scaled to 160 dpi, the short sides are 300, 301, about 500.7 and 501.5, close to both sides
    // of each change of class.
    const std::tuple<int, int, ResolutionType, ScreenSize> cases[] = {{120, 225, ldpi, smartphoneSmall},
                                                                      {160, 301, mdpi, smartphone},
                                                                      {240, 751, hdpi, smartphone},
                                                                      {320, 1003, xhdpi, tablet}};
    for (const auto& [dpi, width, resolution, size] : cases) {
        StartOnPhone(dpi, width);
        EXPECT_EQ(GetResolutionType(), resolution);
        EXPECT_EQ(GetScreenSize_DEBUG(), smartphoneSmall);
        EXPECT_EQ(GetScreenSize(), size);
        Screen::Resize(10, 10);
        EXPECT_EQ(GetScreenSize(), size);
    }
}

}  // namespace
}  // namespace Torvik::DisplayMetricsUtil
