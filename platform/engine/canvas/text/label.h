#pragma once

#include <string>
#include <string_view>

#include "platform/engine/canvas/graphic.h"
#include "platform/engine/canvas/text/font.h"
#include "platform/engine/canvas/text/glyph_atlas.h"
#include "platform/engine/canvas/text/text_lines.h"

namespace Platform {

/// A UTF-8 text. It is centred and on one line unless told otherwise, may overflow its rectangle, and does not take the
/// pointer. Lengths are in canvas units. In content, with every field optional:
///
///     "Label": {"text": "Merge", "font": "", "fontSize": 32, "color": "#ffffff", "alignment": "Center", "wrap": false,
///               "shrinkToFit": false, "minFontSize": 10, "lineSpacing": 1, "embolden": 0.5, "outlineWidth": 3,
///               "outlineColor": "#202040", "shadowOffset": [0, -3], "shadowColor": "#00000080"}
class Label : public Graphic {
public:
    Label() { setRaycastTarget(false); }

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& text() const { return m_Text; }
    void setText(std::string_view text) { Change(m_Text, text); }
    /// Its own font, or else the default one.
    [[nodiscard]] const AssetPtr<Font>& font() const { return m_Font ? m_Font : Font::Default(); }
    void setFont(AssetPtr<Font> font) { Change(m_Font, std::move(font)); }
    [[nodiscard]] int fontSize() const { return m_FontSize; }
    void setFontSize(int size) { Change(m_FontSize, size); }
    [[nodiscard]] Anchor alignment() const { return m_Alignment; }
    void setAlignment(Anchor alignment) { Change(m_Alignment, alignment); }
    /// Breaks lines that are wider than the rectangle.
    void setWrap(bool wrap) { Change(m_Wrap, wrap); }
    /// Uses a smaller size when the text would overflow the rectangle.
    void setShrinkToFit(bool shrink) { Change(m_ShrinkToFit, shrink); }
    void setOutlineWidth(float width) { Change(m_OutlineWidth, width); }
    void setOutlineColor(Color color) { Change(m_OutlineColor, color); }

    /// The width of the text without wrapping, at its full font size.
    [[nodiscard]] float preferredWidth() const;
    /// Its height at the rectangle's width, at its full font size.
    [[nodiscard]] float preferredHeight() const;
    /// From one baseline to the next.
    [[nodiscard]] float lineHeight() const;

    [[nodiscard]] const Texture* mainTexture() const override;

protected:
    void OnPopulateMesh(CanvasMesh& mesh) override;
    [[nodiscard]] bool IsMeshOutdated() const override;

private:
    /// Its font size, unless the font has a fixed one.
    [[nodiscard]] int fullSize() const { return font()->dynamic() ? m_FontSize : font()->fixedSize(); }
    /// The text's lines in the rectangle, at a font size.
    [[nodiscard]] TextLines LinesAt(int size, bool wrap) const;
    [[nodiscard]] float LineHeightAt(int size) const;
    [[nodiscard]] int FittingSize() const;
    /// Adds a quad for each character, as `style` draws it.
    void AddGlyphs(CanvasMesh& mesh, int size, const GlyphStyle& style, Vector2 offset, Color color) const;

    std::string m_Text;
    AssetPtr<Font> m_Font;
    int m_FontSize = 32;
    Anchor m_Alignment = Anchor::Center;
    bool m_Wrap = false;
    bool m_ShrinkToFit = false;
    int m_MinFontSize = 10;
    float m_LineSpacing = 1;
    /// Thickens every stroke by this much on each side.
    float m_Embolden = 0;
    float m_OutlineWidth = 0;
    Color m_OutlineColor{0, 0, 0, 1};
    /// No shadow while this is 0.
    Vector2 m_ShadowOffset{0};
    Color m_ShadowColor{0, 0, 0, 0.5f};

    int m_AtlasGeneration = 0;
};

}  // namespace Platform
