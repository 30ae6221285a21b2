/*
 * Holds the picture's size, 540 by 960 until Resize is called, and the rotation the application
 * wishes for.
 */
#include "platform/engine/screen.h"

#include <algorithm>

#include "platform/base/core/run_local.h"

namespace Platform::Screen {
namespace {

struct Picture {
    int width = 540;
    int height = 960;
};

}  // namespace

int width() {
    return RunLocal<Picture>().width;
}

int height() {
    return RunLocal<Picture>().height;
}

Vector2 size() {
    return {width(), height()};
}

float dpi() {
    // A short side of 540 pixels gives 540 / 2.25 = 240 dots per inch.
    constexpr float kShortSideInches = 2.25f;
    return static_cast<float>(std::min(width(), height())) / kShortSideInches;
}

Rotation& rotation() {
    return RunLocal<Rotation>();
}

void Resize(int width, int height) {
    // Sides of at least 1 keep dpi() above 0.
    RunLocal<Picture>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Platform::Screen
