/*
 * Checks and saves captured window pictures. A pixel lookup goes through At, which refuses places
 * outside the picture; Shows compares one pixel with a colour, and Count repeats that over an
 * area, so an area reaching past the edge throws.
 */
#include "tests/e2e/support/screenshot.h"

#include <algorithm>
#include <fstream>

#include "platform/engine/render/texture/texture.h"

namespace Testing {

using Platform::Color32;

Color32 Screenshot::At(int x, int y) const {
    // Only x needs its own check: with a width of 540, x = 540 in row 0 would otherwise read the
    // first pixel of row 1. A wrong y gives an index that the vector's own check refuses.
    if (x < 0 || x >= m_Width) throw std::out_of_range("The pixel lies beside the screenshot");
    return m_Pixels.at(static_cast<std::size_t>(y * m_Width + x));
}

bool Screenshot::Shows(int color, int x, int y, int tolerance) const {
    const Color32 pixel = At(x, y);
    const auto apart = [color](int channel, int shift) { return std::abs(channel - (color >> shift & 0xff)); };
    return std::max({apart(pixel.r, 16), apart(pixel.g, 8), apart(pixel.b, 0)}) <= tolerance;
}

int Screenshot::Count(int color, Area area, int tolerance) const {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) count += Shows(color, x, y, tolerance) ? 1 : 0;
    }
    return count;
}

void Screenshot::Save(const std::filesystem::path& file) const {
    Platform::Texture texture(width(), height());
    auto into = texture.EditPixels().begin();
    // Rows are copied last to first, so the bottom row of the screenshot becomes the first in the
    // texture.
    for (auto rowEnd = m_Pixels.end(); rowEnd != m_Pixels.begin(); rowEnd -= m_Width) {
        into = std::copy(rowEnd - m_Width, rowEnd, into);
    }
    std::ofstream(file, std::ios::binary) << texture.EncodeToPNG();
}

}  // namespace Testing
