/*
 * Parses a window size from text and works out, in whole numbers rounded down, the default window
 * and the picture's share of a window.
 */
#include "platform/engine/window/window_size.h"

#include <algorithm>
#include <charconv>

namespace Platform {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must fill the text, so "540x960x2" fails on its second side.
    if (error != std::errc() || end != text.end() || side < kSmallestWindowSide || side > kLargestWindowSide) return {};
    return side;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return {};
    return glm::ivec2(*width, *height);
}

// A display of 450 by 1000 limits the height to 800, which gives 450 by 800.
glm::ivec2 DefaultWindowSize(glm::ivec2 display) {
    const int height = std::min({960, display.y, display.x * 16 / 9});
    return {height * 9 / 16, height};
}

glm::ivec2 PictureSize(glm::ivec2 window) {
    return {window.x * 4 > window.y * 3 ? window.y * 9 / 16 : window.x, window.y};
}

}  // namespace Platform
