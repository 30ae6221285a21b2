#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

struct Url {
    /// In lower case.
    std::string scheme;
    /// An IPv6 address keeps its brackets.
    std::string host;
    /// Empty unless the address names one.
    std::string port;
    /// The path with the query.
    std::string target;
};

/// Nothing for a text that is no absolute address.
std::optional<Url> ParseUrl(const std::string& text);

/// Leaves letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);
/// As PercentEncode, but "." and ".." too become plain names.
std::string EncodePathSegment(std::string_view text);

}  // namespace Platform::Net
