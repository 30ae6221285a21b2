#pragma once

#include <optional>

#include "platform/base/values/fields.h"

namespace Platform {

/// What a phone says of its display.
struct DisplayMetrics {
    void Describe(Fields& fields);

    /// Pixels to a density-independent unit.
    float density = 0;
    float densityDpi = 0;
    int heightPixels = 0;
    int widthPixels = 0;
    /// The density, with the player's choice of text size.
    float scaledDensity = 0;
    // The true dots per inch along each axis.
    float xdpi = 0;
    float ydpi = 0;
};

namespace Host {

/// "display" under "host" in the script. Nothing without one: a desktop's window is no phone's display.
std::optional<DisplayMetrics> displayMetrics();

}  // namespace Host
}  // namespace Platform
