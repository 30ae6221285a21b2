#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "platform/base/maths/big_int.h"

namespace Meridel::Game::StringHelper {

// The amounts at which the letters begin, each named after its letter: THOUSAND is 10^3 and K, MILLION 10^6 and M,
// BILLION 10^9 and B, TRILLION 10^12 and T, and then the letter followed by _BIG, up to A_BIG, 10^78.
extern const BigInt THOUSAND;
extern const BigInt MILLION;
extern const BigInt BILLION;
extern const BigInt TRILLION;
extern const BigInt Q_BIG;
extern const BigInt Y_BIG;
extern const BigInt U_BIG;
extern const BigInt P_BIG;
extern const BigInt E_BIG;
extern const BigInt R_BIG;
extern const BigInt N_BIG;
extern const BigInt G_BIG;
extern const BigInt H_BIG;
extern const BigInt L_BIG;
extern const BigInt S_BIG;
extern const BigInt V_BIG;
extern const BigInt X_BIG;
extern const BigInt Z_BIG;
extern const BigInt D_BIG;
extern const BigInt F_BIG;
extern const BigInt W_BIG;
extern const BigInt O_BIG;
extern const BigInt C_BIG;
extern const BigInt I_BIG;
extern const BigInt J_BIG;
extern const BigInt A_BIG;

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
