/*
 * Lays a text out in its rectangle and turns it into quads that show glyphs from the shared atlas.
 * OnPopulateMesh settles the font size and the size to rasterise at, then calls AddGlyphs for the
 * shadow, the outline and the text itself, in that order. Measuring and drawing both go through
 * LinesAt, so they break lines alike. The label keeps the atlas generation it was built with, and
 * its mesh is outdated once that changes.
 */
#include "platform/engine/canvas/text/label.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text/utf8.h"

namespace Platform {
namespace {

/// The pixel size to rasterise at, for text of that size on the screen. Small text gets two texels to a pixel, which
/// keeps it sharp wherever it lies between the pixels and while it swells in an animation.
int RasterSize(float pixels) {
    constexpr float kFineEnough = 96;
    constexpr int kLargest = 512;
    // Doubling stops at 96: 20 pixels give 40, 60 give 96, and 120 stay 120.
    const float size = std::max(pixels, std::min(2 * pixels, kFineEnough));
    return std::clamp(SaturatingCast(std::round(size)), 1, kLargest);
}

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_Text)("font", m_Font)("fontSize", m_FontSize)("alignment", m_Alignment)("wrap", m_Wrap);
    fields("shrinkToFit", m_ShrinkToFit)("minFontSize", m_MinFontSize)("lineSpacing", m_LineSpacing);
    fields("embolden", m_Embolden)("outlineWidth", m_OutlineWidth)("outlineColor", m_OutlineColor);
    fields("shadowOffset", m_ShadowOffset)("shadowColor", m_ShadowColor);
}

float Label::preferredWidth() const {
    return font() ? LinesAt(fullSize(), false).extent().widest : 0;
}

// With wrapping on, this depends on the rectangle's present width, so set the width before asking.
float Label::preferredHeight() const {
    return font() ? static_cast<float>(LinesAt(fullSize(), m_Wrap).extent().count) * lineHeight() : 0;
}

float Label::lineHeight() const {
    return font() ? LineHeightAt(fullSize()) : 0;
}

const Texture* Label::mainTexture() const {
    return GlyphAtlas::S().texture();
}

bool Label::IsMeshOutdated() const {
    return m_AtlasGeneration != GlyphAtlas::S().generation();
}

TextLines Label::LinesAt(int size, bool wrap) const {
    // A rectangle made as wide as preferredWidth must not lose its last word to rounding.
    constexpr float kSlack = 0.01f;
    const float limit = wrap ? rectTransform().rect().width + kSlack : TextLines::kNoLimit;
    // The tracking is twice the emboldening because a stroke grows on both its sides.
    return {m_Text, *font(), static_cast<float>(size), 2 * m_Embolden, limit};
}

float Label::LineHeightAt(int size) const {
    return font()->lineHeight() * m_LineSpacing * static_cast<float>(size);
}

int Label::FittingSize() const {
    const Rect& area = rectTransform().rect();
    int size = fullSize();
    // Tries one size after another, downwards. With a full size of 32 and a minimum of 10 it tests
    // 32 to 11 and returns 10 untested, so the text may still overflow at the minimum.
    for (; m_ShrinkToFit && size > std::max(m_MinFontSize, 1); --size) {
        const auto [count, widest] = LinesAt(size, m_Wrap).extent();
        // The last line counts with its font size alone: two lines of size 20 with a line height
        // of 24 need 44, not 48.
        const float height = static_cast<float>(count - 1) * LineHeightAt(size) + static_cast<float>(size);
        if (widest <= area.width && height <= area.height) break;
    }
    return size;
}

void Label::OnPopulateMesh(CanvasMesh& mesh) {
    // Noted before the early return, or an empty label would count as outdated after each restart
    // of the atlas.
    m_AtlasGeneration = GlyphAtlas::S().generation();
    if (m_Text.empty() || !font() || fullSize() <= 0) return;
    const int size = FittingSize();
    const int rasterSize = RasterSize(static_cast<float>(size) * pixelsPerUnit());
    // A shrunken text keeps the proportions of its strokes.
    const float toTexels = static_cast<float>(rasterSize) / static_cast<float>(fullSize());
    // Dividing by the full size is what shrinks strokes: emboldening of 2 at full size 32, shrunk
    // to 16 and rasterised at 32, gives 2 texels, which AddGlyphs scales by 16/32 to 1 unit.
    const float body = m_Embolden * toTexels;
    const float outline = body + m_OutlineWidth * toTexels;

    // The shadow is cast by the outlined shape and is not hollow.
    if (m_ShadowOffset != Vector2(0)) AddGlyphs(mesh, size, {rasterSize, outline}, m_ShadowOffset, m_ShadowColor);
    if (m_OutlineWidth > 0) AddGlyphs(mesh, size, {rasterSize, outline, body}, {0, 0}, m_OutlineColor);
    AddGlyphs(mesh, size, {rasterSize, body}, {0, 0}, meshColor());
}

void Label::AddGlyphs(CanvasMesh& mesh, int size, const GlyphStyle& style, Vector2 offset, Color color) const {
    GlyphAtlas& atlas = GlyphAtlas::S();
    const Rect& area = rectTransform().rect();
    const Vector2 alignment = AreaOf(m_Alignment).center();
    const float scale = static_cast<float>(size) / static_cast<float>(style.size);
    const float step = LineHeightAt(size);

    TextLines lines = LinesAt(size, m_Wrap);
    // extent() counts on a copy, so `lines` still starts at the first line in the loop below.
    const float height = static_cast<float>(lines.extent().count) * step;
    // For an area from 0 to 100, a text 60 high and an alignment of 0.5, the top is 20 + 60 = 80.
    // A text higher than the area makes the free space negative and sticks out at both ends.
    const float top = area.y + (area.height - height) * alignment.y + height;
    // Capitals and digits stand in the middle of their line, which is what looks centred on a button.
    float baseline = top - (step + font()->capitalHeight() * static_cast<float>(size)) / 2;

    for (; const std::optional<TextLines::Line> line = lines.Next(); baseline -= step) {
        // The line's width holds the emboldening on both sides of each character, so the pen
        // starts one side's worth further in.
        Vector2 pen = offset + Vector2(area.x + (area.width - line->width) * alignment.x + m_Embolden, baseline);
        for (std::string_view unread = line->text; !unread.empty();) {
            const char32_t character = Utf8::Take(unread);
            const GlyphAtlas::Glyph glyph =
                character > U' ' ? atlas.Get(*font(), character, style) : GlyphAtlas::Glyph();
            // Spaces and glyphs that found no room in the atlas add no quad, yet the pen still
            // moves past them.
            if (glyph.area.width > 0) {
                const Vector2 corner = pen + glyph.area.min() * scale;
                const Vector2 extent = glyph.area.size() * scale;
                mesh.push_back(MakeQuad({corner.x, corner.y, extent.x, extent.y}, glyph.uv, color));
            }
            pen.x += lines.Advance(character);
        }
    }
}

}  // namespace Platform
