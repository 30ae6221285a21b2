#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/base/core/run_local.h"
#include "platform/engine/canvas/text/font.h"
#include "platform/engine/render/texture/texture.h"

namespace Platform {

/// How a character is rasterised, in pixels.
struct GlyphStyle {
    int size = 0;
    /// The shape is grown by this much all round.
    float spread = 0;
    /// The shape grown by this much is left out, so that an outline does not show through a fading text.
    std::optional<float> hollow;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// The one texture that holds the glyphs of every font, size and style in use, so that all text can be drawn together.
class GlyphAtlas {
public:
    struct Glyph {
        /// In pixels from the pen on the baseline; empty for a character that shows nothing.
        Rect area;
        Rect uv;
    };

    static GlyphAtlas& S() { return RunLocal<GlyphAtlas>(); }

    /// Rasterises it on first use. It is empty when the atlas is full: see MakeRoom.
    Glyph Get(Font& font, char32_t character, const GlyphStyle& style);
    /// Null until it holds something.
    [[nodiscard]] const Texture* texture() const { return m_Texture.get(); }
    /// Goes up whenever the glyphs handed out so far are lost.
    [[nodiscard]] int generation() const { return m_Generation; }

    /// Starts afresh if the screen has a new size, since every label then asks for other glyphs.
    void BeginDrawing();
    /// If a glyph has found no room, starts afresh, larger if it can, and answers true: the labels must ask again.
    bool MakeRoom();

private:
    static constexpr int kFirstSide = 1024;
    static constexpr int kLargestSide = 4096;

    struct Key {
        std::uint64_t font;
        char32_t character;
        GlyphStyle style;

        auto operator<=>(const Key&) const = default;
    };

    void Restart(int side);
    Glyph Store(const GlyphImage& image);

    int m_Side = kFirstSide;
    std::unique_ptr<Texture> m_Texture;
    std::map<Key, Glyph> m_Glyphs;
    /// Glyphs stand in rows from the bottom up: where the next one goes, and the top of its row.
    glm::ivec2 m_Cursor{0};
    int m_RowTop = 0;
    int m_Generation = 0;
    bool m_Overflowed = false;
    bool m_RestartedInThisDrawing = false;
    Vector2 m_ScreenSize{0};
};

}  // namespace Platform
