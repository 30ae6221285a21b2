#pragma once

#include <string>
#include <string_view>

/// Malformed bytes read as U+FFFD, one for each byte.
namespace Platform::Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off `text`, which must not be empty.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// In characters.
std::size_t Length(std::string_view text);
bool IsValid(std::string_view text);
// Character by character, for all scripts, and the same in every language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace Platform::Utf8
