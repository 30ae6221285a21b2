#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "platform/engine/canvas/text/font.h"

namespace Platform {

/// Deals a text out in lines: at each "\n", and where a line would grow too wide, between words or Chinese characters.
/// A word that is wider than a line is cut.
class TextLines {
public:
    struct Line {
        std::string_view text;
        float width = 0;
    };

    struct Extent {
        int count = 0;
        float widest = 0;
    };

    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    /// `tracking` is added to the advance of every character.
    TextLines(std::string_view text, Font& font, float size, float tracking, float widthLimit)
        : m_Rest(text), m_Font(font), m_Size(size), m_Tracking(tracking), m_WidthLimit(widthLimit) {}

    /// Even an empty text has one line.
    std::optional<Line> Next();
    /// Of the lines still to come.
    [[nodiscard]] Extent extent() const;
    /// 0 for a control character.
    [[nodiscard]] float Advance(char32_t character) const;

private:
    std::optional<std::string_view> m_Rest;
    Font& m_Font;
    float m_Size;
    float m_Tracking;
    float m_WidthLimit;
};

}  // namespace Platform
