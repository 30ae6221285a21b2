/*
 * Splits, joins, trims, compares and converts text. The Split functions differ only in how they
 * find the next separator and share the loop in SplitWhere, and Replace is a Split followed by a
 * Join. Numbers are read through ParseNumber and written through Shortest, which rest on
 * from_chars and to_chars and so ignore the locale.
 */
#include "platform/base/text/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Platform::Text {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Bytes outside A to Z pass unchanged, so the bytes of a multi-byte UTF-8 character stay intact.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

// `find` gives the place of the next separator in the rest of the text, or kNone. An empty text
// yields one empty piece if those are kept, and no piece otherwise.
template <class Find>
std::vector<std::string> SplitWhere(std::string_view text, std::size_t separatorSize, EmptyPieces empty, Find find) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = find(text);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        // Must come before the removal below, where kNone plus the separator's size would wrap.
        if (end == kNone) return pieces;
        text.remove_prefix(end + separatorSize);
    }
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus sign, so it is removed first. "+-5" keeps its plus and fails, where
    // it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The second test refuses text left over after the number, as in "12x".
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

/// Written out from 0.0001 up to `plainBelow`, and with an exponent beyond.
template <class Number>
std::string Shortest(Number number, Number plainBelow) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    // Zero lies below 0.0001 and would otherwise get an exponent. Negative zero loses its sign
    // here.
    if (number == 0) return "0";
    const bool plain = std::abs(number) >= static_cast<Number>(1e-4) && std::abs(number) < plainBelow;
    std::array<char, 32> buffer{};
    const auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    return ToUpper({buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), number, style).ptr});
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    // Finding an empty separator would succeed at 0 each time and the loop would never end, so the
    // whole text becomes one piece.
    return SplitWhere(text, separator.size(), empty,
                      [separator](std::string_view rest) { return separator.empty() ? kNone : rest.find(separator); });
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
    return SplitWhere(text, 1, empty, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses and not contents, so that an empty first piece is still followed by a
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // If every character is trimmed, the search gives npos and the min turns it into the text's
    // size, for an empty view.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // Here npos + 1 wraps to 0, which also gives an empty view.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != kNone;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    return Join(Split(text, from), to);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string FromNumber(float number) {
    // So 9999999 is written out, and 10000000 becomes "1E+07".
    return Shortest(number, 1e7F);
}

std::string FromNumber(double number) {
    return Shortest(number, 1e15);
}

}  // namespace Platform::Text
