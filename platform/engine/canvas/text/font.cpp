/*
 * Measures and rasterises characters with FreeType, turning to a fallback font for those that the
 * font lacks. Font chooses a Face through FaceFor and remembers advances; Face owns the FreeType
 * handles and does the work. Measures are shares of the em and hold for any size, while images are
 * in pixels. Measuring and rasterising both load into the face's one glyph slot, so a Face must
 * not be used by two threads at once.
 */
#include "platform/engine/canvas/text/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace Platform {
namespace {

template <auto kFree>
struct Freeing {
    void operator()(auto* handle) const { kFree(handle); }
};

// FreeType's handles are pointer types, while unique_ptr wants the type pointed to.
template <class Handle, auto kFree>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Freeing<kFree>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// Calls a FreeType function that swaps a glyph for a new one, and leaves it alone if it fails.
template <class Convert>
bool Replace(OwnedGlyph& glyph, Convert convert) {
    // Both callers tell FreeType to destroy the old glyph on success, so ownership is given up
    // before the call. Afterwards the handle is the new glyph, or still the old one after a
    // failure, and is owned again either way.
    FT_Glyph handle = glyph.release();
    const FT_Error error = convert(&handle);
    glyph.reset(handle);
    return error == 0;
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const auto height = static_cast<int>(bitmap.rows);
    // FreeType's `top` is the height of the upper edge above the baseline. With a top of 10 and 12
    // rows the image begins at -2, below the baseline.
    GlyphImage image{glyph.left, glyph.top - height, static_cast<int>(bitmap.width), height};
    // The bitmap's first row is the top one, so going backwards puts the bottom row first. Rows
    // lie `pitch` bytes apart, which may be more than the width, and the padding is left out.
    for (int row = height - 1; row >= 0; --row) {
        const unsigned char* first = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
        image.pixels.insert(image.pixels.end(), first, first + bitmap.width);
    }
    return image;
}

}  // namespace

/// Each has a library of its own, so that a font may be loaded on any thread.
class Font::Face {
public:
    explicit Face(std::string file) : m_File(std::move(file)) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
        m_Library.reset(library);
        FT_Face face = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(m_File.data());
        const FT_Error error = FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(m_File.size()), 0, &face);
        // Owned before the check, so that a throw frees it. The error is tested first because the
        // face is null after a failure.
        m_Face.reset(face);
        if (error != 0 || !FT_IS_SCALABLE(face)) throw std::runtime_error("This is not the file of an outline font");
        m_CapitalHeight = ToShare(Measure(U'H').horiBearingY);
    }

    [[nodiscard]] bool Has(char32_t character) const { return FT_Get_Char_Index(m_Face.get(), character) != 0; }
    [[nodiscard]] bool isBold() const { return (m_Face->style_flags & FT_STYLE_FLAG_BOLD) != 0; }
    [[nodiscard]] float lineHeight() const { return ToShare(m_Face->height); }
    [[nodiscard]] float capitalHeight() const { return m_CapitalHeight; }
    float Advance(char32_t character) { return ToShare(Measure(character).horiAdvance); }

    GlyphImage Rasterise(char32_t character, int size, float spread) {
        FT_Glyph handle = nullptr;
        // Embedded bitmaps are refused because Grow needs an outline. Hinting is off, in keeping
        // with advances that are measured unscaled.
        if (FT_Set_Pixel_Sizes(m_Face.get(), 0, static_cast<FT_UInt>(size)) != 0 ||
            FT_Load_Char(m_Face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(m_Face->glyph, &handle) != 0) {
            return {};
        }
        OwnedGlyph glyph(handle);
        if (spread > 0) Grow(glyph, spread);
        const auto render = [](FT_Glyph* each) {
            return FT_Glyph_To_Bitmap(each, FT_RENDER_MODE_NORMAL, nullptr, true);
        };
        return Replace(glyph, render) ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph.get())) : GlyphImage();
    }

private:
    // An advance of 1024 units in a font with 2048 to the em is 0.5.
    [[nodiscard]] float ToShare(FT_Pos units) const { return static_cast<float>(units) / m_Face->units_per_EM; }

    // Unscaled loading makes the result independent of the pixel size that Rasterise last set. A
    // character that fails to load measures 0.
    FT_Glyph_Metrics Measure(char32_t character) {
        const bool loaded = FT_Load_Char(m_Face.get(), character, FT_LOAD_NO_SCALE) == 0;
        return loaded ? m_Face->glyph->metrics : FT_Glyph_Metrics();
    }

    void Grow(OwnedGlyph& glyph, float pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(m_Library.get(), &stroker) != 0) return;
        const Owned<FT_Stroker, FT_Stroker_Done> owned(stroker);
        // The radius is in 64ths of a pixel: 1.5 pixels are 96.
        FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, which is a filled shape larger by the radius all round. If
        // it fails, the glyph keeps its weight.
        Replace(glyph, [stroker](FT_Glyph* each) { return FT_Glyph_StrokeBorder(each, stroker, false, true); });
    }

    // FreeType reads from these bytes for as long as the face lives, without a copy. Members are
    // destroyed in reverse, so the face goes first, then the library, then the bytes; keep this
    // order.
    std::string m_File;
    Owned<FT_Library, FT_Done_FreeType> m_Library;
    Owned<FT_Face, FT_Done_Face> m_Face;
    float m_CapitalHeight = 0;
};

Font::Font(std::string file, Loader loadFallback)
    : m_Face(std::make_unique<Face>(std::move(file))), m_LoadFallback(std::move(loadFallback)) {}

// Defined here, where Face is a complete type that unique_ptr can delete.
Font::~Font() = default;

float Font::lineHeight() const {
    return m_Face->lineHeight();
}

float Font::capitalHeight() const {
    return m_Face->capitalHeight();
}

float Font::Advance(char32_t character) {
    if (const auto known = m_Advances.find(character); known != m_Advances.end()) return known->second;
    // FaceFor settles the fallback before a missing character is measured, so a remembered advance
    // stays right.
    return m_Advances[character] = FaceFor(character).Advance(character);
}

GlyphImage Font::Rasterise(char32_t character, int size, float spread) {
    // The fallback comes in a regular weight only, which looks frail beside a bold font.
    constexpr float kFallbackWeight = 0.012f;
    Face& face = FaceFor(character);
    // At size 50 this adds 0.6 pixels on every side.
    if (m_Face->isBold() && !face.isBold()) spread += kFallbackWeight * static_cast<float>(size);
    return face.Rasterise(character, size, spread);
}

Font::Face& Font::FaceFor(char32_t character) {
    if (m_Face->Has(character)) return *m_Face;
    // The loader is cleared before it is called, so it runs once at most, even if it throws or
    // returns null.
    if (m_LoadFallback) m_Fallback = std::exchange(m_LoadFallback, nullptr)();
    // The fallback's own fallback is not asked. A character that neither face has goes to the main
    // one, which draws its missing-glyph shape.
    return m_Fallback && m_Fallback->m_Face->Has(character) ? *m_Fallback->m_Face : *m_Face;
}

}  // namespace Platform
