#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/values/value.h"

namespace Platform {

/// A pattern that is malformed, names a value that is missing, or asks for a style that the value does not have.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value in a style. For numbers, in either case of the letter and with an optional count of digits:
///
///     D2  07          F2  1234.50     N0  1,235       X4  00FF        G  as Value::ToText
///
/// or a picture of "0" (a digit), "#" (a digit if needed), "." and ",", with any text around it; a "%" there
/// multiplies by 100. Halves round away from zero. A DateTime takes a picture of FormatDate; others ignore the style.
std::string FormatValue(const Value& value, std::string_view style);

/// Fills each "{index[,width][:style]}" of the pattern; a negative width pads on the right. "{{" and "}}" are braces.
std::string FormatArgs(std::string_view pattern, const Args& values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatArgs(pattern, Args{Value(values)...});
}

}  // namespace Platform
