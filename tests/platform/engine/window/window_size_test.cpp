#include "platform/engine/window/window_size.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using Size = glm::ivec2;

TEST(WindowSize, ReadsOnlyTwoSensibleSides) {
    EXPECT_EQ(ParseWindowSize("540x960"), Size(540, 960));
    for (const char* text : {"", "540", "x960", "540x", "540x960x2", "-540x960", "0x0", "540x99999", "5e2x960"}) {
        EXPECT_FALSE(ParseWindowSize(text)) << text;
    }
}

TEST(WindowSize, ShrinksToTheDisplay) {
    EXPECT_EQ(DefaultWindowSize({1920, 1080}), Size(540, 960));
    EXPECT_EQ(DefaultWindowSize({1366, 768}), Size(432, 768));
    EXPECT_EQ(DefaultWindowSize({360, 2000}), Size(360, 640));
}

TEST(WindowSize, HasBarsOnlyBeyondThreeToFour) {
    EXPECT_EQ(PictureSize({400, 1000}), Size(400, 1000));
    EXPECT_EQ(PictureSize({600, 800}), Size(600, 800));
    EXPECT_EQ(PictureSize({601, 800}), Size(450, 800));
}

}  // namespace
}  // namespace Platform
