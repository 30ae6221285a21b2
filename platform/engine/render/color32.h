#pragma once

#include <cstdint>

#include "platform/base/maths/maths.h"

namespace Platform {

/// A colour as textures and vertex buffers store it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Channels outside 0 to 1 stop at the ends.
    static constexpr Color32 From(const Color& color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }
    [[nodiscard]] constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>((channel > 0 ? (channel < 1 ? channel : 1.f) : 0.f) * 255 + 0.5f);
    }
};

}  // namespace Platform
