#pragma once

#include <filesystem>
#include <vector>

#include "platform/engine/render/color32.h"

namespace Testing {

/// Pixels from the top left corner, as the desktop counts them.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
};

/// What a window showed. Colours are given as 0xRRGGBB.
class Screenshot {
public:
    static constexpr int kTolerance = 12;

    /// The top row first.
    Screenshot(int width, std::vector<Platform::Color32> pixels) : m_Width(width), m_Pixels(std::move(pixels)) {}

    [[nodiscard]] int width() const { return m_Width; }
    [[nodiscard]] int height() const { return static_cast<int>(m_Pixels.size()) / m_Width; }
    [[nodiscard]] Platform::Color32 At(int x, int y) const;
    /// Whether no channel of that pixel is further than `tolerance` from the colour's.
    [[nodiscard]] bool Shows(int color, int x, int y, int tolerance = kTolerance) const;
    /// How many pixels of the area show the colour.
    [[nodiscard]] int Count(int color, Area area, int tolerance = kTolerance) const;

    /// As PNG.
    void Save(const std::filesystem::path& file) const;

private:
    int m_Width;
    std::vector<Platform::Color32> m_Pixels;
};

}  // namespace Testing
