#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/core/delegate.h"
#include "platform/engine/assets/asset.h"

namespace Platform {

/// One character as coverage from 0 to 255, in rows from the bottom up.
struct GlyphImage {
    /// Its lower left corner, in pixels from the pen on the baseline.
    int left = 0, bottom = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A typeface that can be drawn at any size. Its measures are shares of the font size.
class Font final : public Asset {
public:
    using Loader = Delegate<AssetPtr<Font>()>;

    /// `file` holds the bytes of a font file; throws std::runtime_error when it does not. `loadFallback` is called
    /// once, when the first character is asked for that this font lacks.
    explicit Font(std::string file, Loader loadFallback = {});
    ~Font() override;

    /// The font of every label that names none; null when there is no package to take it from.
    static const AssetPtr<Font>& Default();

    /// The one size at which labels draw it, whatever size they ask for; 0 for a dynamic font, which follows them.
    [[nodiscard]] int fixedSize() const { return m_FixedSize; }
    /// For a font that no label has drawn yet.
    void setFixedSize(int size) { m_FixedSize = size; }
    [[nodiscard]] bool dynamic() const { return m_FixedSize <= 0; }
    /// From one baseline to the next.
    [[nodiscard]] float lineHeight() const;
    [[nodiscard]] float capitalHeight() const;
    /// How far the pen moves for that character.
    float Advance(char32_t character);
    /// The character at a size in pixels, its shape grown by `spread` pixels all round.
    GlyphImage Rasterise(char32_t character, int size, float spread);

private:
    class Face;

    /// The face that has the character, or else this font's own.
    Face& FaceFor(char32_t character);

    std::unique_ptr<Face> m_Face;
    Loader m_LoadFallback;
    AssetPtr<Font> m_Fallback;
    std::unordered_map<char32_t, float> m_Advances;
    int m_FixedSize = 0;
};

}  // namespace Platform
