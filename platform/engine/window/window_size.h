#pragma once

#include <optional>
#include <string_view>

#include "platform/base/maths/maths.h"

namespace Platform {

inline constexpr int kSmallestWindowSide = 90;
inline constexpr int kLargestWindowSide = 8192;

/// From "540x960"; nothing for any other form, and for a side outside the limits.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);
/// 540 by 960, or the largest 9:16 that fits a display of that size.
glm::ivec2 DefaultWindowSize(glm::ivec2 display);
/// The part of a window that the game draws: all of it up to 3:4, and in a wider one 9:16 between bars.
glm::ivec2 PictureSize(glm::ivec2 window);

}  // namespace Platform
