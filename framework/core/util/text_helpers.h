#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/maths/maths.h"
#include "platform/base/text/enum_names.h"

namespace Torvik {

namespace CustomExtensions {

/// From 1000 on in thousands, with "k". `floatnum` is the scale of the decimals that are kept: 10 keeps one, 100 two.
std::string GetScienceValueString(float originValue, int floatnum);
/// An `item` of other than one character removes nothing.
std::string TrimHeadChar(std::string_view str, std::string_view item);
/// "rrggbb", or with `alpha` "rrggbbaa", after a "#" if any. Throws std::invalid_argument if those digits are missing.
Color HexToColor(std::string_view hex, bool alpha = false);

/// Throws std::invalid_argument for a text that names no member.
template <NamedEnum T>
T GetStringEnum(std::string_view val) {
    if (const std::optional<T> member = ParseEnum<T>(val)) return *member;
    throw std::invalid_argument("The enumeration has no member " + std::string(val));
}

}  // namespace CustomExtensions

namespace BigIntHelper {

/// Puts commas between groups of `offset` digits, counted from the end; never one after a sign.
std::string Convert2CurrencyFormat(std::string_view msg, int offset = 3);

}  // namespace BigIntHelper
}  // namespace Torvik
