#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "platform/base/maths/big_int.h"

namespace Meridel::Game::StringHelper {

/// With one letter for each power of 1000 up to 10^78: "999", "1.00K", "1.23M".
std::string FormatBigMoney(const BigInt& num);
/// `num` in units of `index`, which is at least 100, cut off after two decimals.
std::string GetString(const BigInt& num, const BigInt& index, std::string_view sympol);

// The same, but with one decimal that is drawn at random from 1 to 8.
std::string FormatBigBonus(const BigInt& num);
std::string GetBonusString(const BigInt& num, const BigInt& index, std::string_view sympol);

/// Makes a line break of each "~".
std::string TurnLine(std::string_view origin);
/// The same for the text of a language key.
std::string TurnLineFromLanguageTable(std::string_view origin);
/// Splits at "|", and drops the empty parts. Nothing for an empty text.
std::optional<std::vector<std::string>> GetStringArror(std::string_view origin);

}  // namespace Meridel::Game::StringHelper
