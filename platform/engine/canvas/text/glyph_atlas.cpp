/*
 * Packs rasterised glyphs into one square texture and remembers where each one went. Get answers
 * from the map or rasterises the glyph and hands it to Store, which fills the texture row by row.
 * When a glyph finds no room, a flag stops further rasterising until MakeRoom restarts the atlas.
 * A restart raises the generation, by which labels learn that their coordinates are stale.
 */
#include "platform/engine/canvas/text/glyph_atlas.h"

#include <algorithm>

#include "platform/engine/screen.h"

namespace Platform {
namespace {

/// Clear pixels around each glyph, for its edge to fade into.
constexpr int kMargin = 1;

std::size_t IndexOf(int x, int y, int width) {
    return static_cast<std::size_t>(y * width + x);
}

/// Clears only what `hole` covers wholly: its soft edge keeps a ground to lie on, or a seam would show.
void CutOut(GlyphImage& image, const GlyphImage& hole) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Both images are placed from the same pen, so their corners differ: with image.left
            // at -5 and hole.left at -3, column 2 of the image lies over column 0 of the hole.
            const int holeX = x + image.left - hole.left;
            const int holeY = y + image.bottom - hole.bottom;
            if (holeX < 0 || holeX >= hole.width || holeY < 0 || holeY >= hole.height) continue;
            if (hole.pixels[IndexOf(holeX, holeY, hole.width)] == 255) image.pixels[IndexOf(x, y, image.width)] = 0;
        }
    }
}

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Get(Font& font, char32_t character, const GlyphStyle& style) {
    const Key key{font.objectId().number(), character, style};
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;
    // Known glyphs are still served after an overflow; only new ones come back empty.
    if (m_Overflowed) return {};
    GlyphImage image = font.Rasterise(character, style.size, style.spread);
    if (style.hollow) CutOut(image, font.Rasterise(character, style.size, *style.hollow));
    return m_Glyphs[key] = image.pixels.empty() ? Glyph() : Store(image);
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphImage& image) {
    const glm::ivec2 size(image.width + 2 * kMargin, image.height + 2 * kMargin);
    // With a side of 1024 and the cursor at 1000, a glyph of 32 with its margins would end at
    // 1032, so it opens a new row on top of the tallest glyph so far.
    if (m_Cursor.x + size.x > m_Side) m_Cursor = {0, m_RowTop};
    if (size.x > m_Side || m_Cursor.y + size.y > m_Side) {
        m_Overflowed = true;
        return {};
    }
    const glm::ivec2 corner = m_Cursor;
    m_Cursor.x += size.x;
    m_RowTop = std::max(m_RowTop, corner.y + size.y);

    if (!m_Texture) m_Texture = std::make_unique<Texture>(m_Side, m_Side, Color32{255, 255, 255, 0});
    const std::span<Color32> pixels = m_Texture->EditPixels();
    for (int y = 0; y < image.height; ++y) {
        Color32* row = &pixels[IndexOf(corner.x + kMargin, corner.y + kMargin + y, m_Side)];
        // Only alpha is written: the colour stays white.
        for (int x = 0; x < image.width; ++x) row[x].a = image.pixels[IndexOf(x, y, image.width)];
    }
    // The area takes in the margin, to match the texels in uv: a glyph with left 2 and width 10
    // gets x 1 and width 12.
    const Vector4 area(image.left - kMargin, image.bottom - kMargin, size);
    const Vector4 uv = Vector4(corner, size) / static_cast<float>(m_Side);
    return {{area.x, area.y, area.z, area.w}, {uv.x, uv.y, uv.z, uv.w}};
}

void GlyphAtlas::BeginDrawing() {
    if (std::exchange(m_ScreenSize, Screen::size()) != Screen::size()) Restart(kFirstSide);
    m_RestartedInThisDrawing = false;
}

bool GlyphAtlas::MakeRoom() {
    if (!std::exchange(m_Overflowed, false)) return false;
    // What does not fit the largest atlas, even with nothing old in it, stays out.
    if (m_Side == kLargestSide && m_RestartedInThisDrawing) return false;
    // Sides go 1024, 2048, 4096; at 4096 one restart per drawing still helps, by dropping glyphs
    // no longer in use.
    Restart(std::min(m_Side * 2, kLargestSide));
    m_RestartedInThisDrawing = true;
    return true;
}

void GlyphAtlas::Restart(int side) {
    m_Side = side;
    m_Texture.reset();
    m_Glyphs.clear();
    m_Cursor = {0, 0};
    m_RowTop = 0;
    m_Overflowed = false;
    ++m_Generation;
}

}  // namespace Platform
