/*
 * Converts between UTF-8 bytes and characters. Take reads one character and Append writes one, and
 * decoding, encoding, counting and case mapping are loops over these two. Since both put U+FFFD in
 * place of what is not a character, the loops need no error path.
 */
#include "platform/base/text/utf8.h"

#include <array>
#include <bit>
#include <clocale>
#include <cwctype>

namespace Platform::Utf8 {
namespace {

/// The least character that takes 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kLeast = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Made once, at the first call, and kept for the life of the process. If the system has no
    // C.UTF-8, the plain C locale takes its place.
    static const locale_t unicode = [] {
        const locale_t full = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return full ? full : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string mapped;
    while (!text.empty()) Append(mapped, map(Take(text), unicode));
    return mapped;
}

}  // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes for now. The others are removed after all checks have passed, so a
    // failure uses up a single byte.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones give the length: 0xE2 is 11100010, so two bytes follow. A stray
    // continuation byte has a single one and gives 0.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following == 0 || following >= kLeast.size() || following > text.size()) return kReplacement;
    char32_t code = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    // Refuses a character written in more bytes than it needs, such as C0 80 for 0, as well as
    // surrogates and codes past 10FFFF.
    if (code < kLeast[following] || !IsCharacter(code)) return kReplacement;
    text.remove_prefix(following);
    return code;
}

void Append(std::string& text, char32_t character) {
    static constexpr std::array<char32_t, 4> kLeadBits = {0, 0xC0, 0xE0, 0xF0};
    if (!IsCharacter(character)) character = kReplacement;
    // The search ends at index 0 at the latest, where the least is 0. U+20AC stops at 2 and is
    // written as E2 82 AC.
    std::size_t following = kLeast.size() - 1;
    while (character < kLeast[following]) --following;
    text += static_cast<char>(kLeadBits[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); Take(text)) ++length;
    return length;
}

bool IsValid(std::string_view text) {
    // A malformed byte comes back as the three bytes of U+FFFD and so differs, while a U+FFFD that
    // was really in the text comes back unchanged.
    return Encode(Decode(text)) == text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, &towupper_l);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, &towlower_l);
}

}  // namespace Platform::Utf8
