/*
 * Splits a text into lines on demand, without copying it: each line is a view into the caller's
 * text, which must outlive it. Next reads on from m_Rest, which is null once the last line is out.
 */
#include "platform/engine/canvas/text/text_lines.h"

#include <algorithm>

#include "platform/base/text/text.h"
#include "platform/base/text/utf8.h"

namespace Platform {
namespace {

/// Of a script that puts no spaces between its words.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    static constexpr std::u32string_view kNeverFirst = U",.!?:;)，。、！？：；）》」』";
    // Only the first space of a run offers a break, so a line broken there leaves the spaces out
    // of its width.
    if (before == 0 || before == U' ') return false;
    if (after == U' ') return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && kNeverFirst.find(after) == std::u32string_view::npos;
}

}  // namespace

float TextLines::Advance(char32_t character) const {
    return character < U' ' ? 0 : m_Font.Advance(character) * m_Size + m_Tracking;
}

std::optional<TextLines::Line> TextLines::Next() {
    if (!m_Rest) return std::nullopt;
    const std::string_view text = *std::exchange(m_Rest, std::nullopt);
    Line line;
    std::optional<Line> atLastBreak;
    char32_t previous = 0;
    for (std::string_view unread = text; !unread.empty();) {
        const char32_t character = Utf8::Take(unread);
        if (character == U'\n') {
            // The rest may be empty but is not null, so "a\n" gives two lines, the second empty.
            m_Rest = unread;
            break;
        }
        if (MayBreakBetween(std::exchange(previous, character), character)) atLastBreak = line;
        const float width = line.width + Advance(character);
        // A space never overflows, and the first character is taken however wide, so each line
        // makes progress. With 10 per character and a limit of 40, "ab cd" overflows at "d", falls
        // back to "ab" and leaves "cd".
        if (width > m_WidthLimit && character != U' ' && !line.text.empty()) {
            line = atLastBreak.value_or(line);
            m_Rest = Text::TrimStart(text.substr(line.text.size()), " ");
            break;
        }
        line = {text.substr(0, text.size() - unread.size()), width};
    }
    return line;
}

TextLines::Extent TextLines::extent() const {
    Extent extent;
    for (TextLines lines = *this; const std::optional<Line> line = lines.Next();) {
        extent = {extent.count + 1, std::max(extent.widest, line->width)};
    }
    return extent;
}

}  // namespace Platform
