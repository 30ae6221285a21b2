/*
 * Shortens large BigInt amounts to a few digits and a letter, one letter for each power of 1000,
 * and does some small text work on separators and language keys. Both formatters go through one
 * search of a threshold table, which passes the number, the threshold reached and its letter to
 * the writer that the formatter has chosen. The table refers to the constants above it and follows
 * their order, so a new letter needs both a constant and a table entry in its place.
 */
#include "game/util/string_helper.h"

#include <algorithm>
#include <array>

#include "framework/core/util/random_helper.h"
#include "framework/i18n/td_language.h"
#include "platform/base/text/format.h"
#include "platform/base/text/text.h"

namespace Meridel::Game::StringHelper {

const BigInt THOUSAND = BigInt::Pow(1000, 1);
const BigInt MILLION = BigInt::Pow(1000, 2);
const BigInt BILLION = BigInt::Pow(1000, 3);
const BigInt TRILLION = BigInt::Pow(1000, 4);
const BigInt Q_BIG = BigInt::Pow(1000, 5);
const BigInt Y_BIG = BigInt::Pow(1000, 6);
const BigInt U_BIG = BigInt::Pow(1000, 7);
const BigInt P_BIG = BigInt::Pow(1000, 8);
const BigInt E_BIG = BigInt::Pow(1000, 9);
const BigInt R_BIG = BigInt::Pow(1000, 10);
const BigInt N_BIG = BigInt::Pow(1000, 11);
const BigInt G_BIG = BigInt::Pow(1000, 12);
const BigInt H_BIG = BigInt::Pow(1000, 13);
const BigInt L_BIG = BigInt::Pow(1000, 14);
const BigInt S_BIG = BigInt::Pow(1000, 15);
const BigInt V_BIG = BigInt::Pow(1000, 16);
const BigInt X_BIG = BigInt::Pow(1000, 17);
const BigInt Z_BIG = BigInt::Pow(1000, 18);
const BigInt D_BIG = BigInt::Pow(1000, 19);
const BigInt F_BIG = BigInt::Pow(1000, 20);
const BigInt W_BIG = BigInt::Pow(1000, 21);
const BigInt O_BIG = BigInt::Pow(1000, 22);
const BigInt C_BIG = BigInt::Pow(1000, 23);
const BigInt I_BIG = BigInt::Pow(1000, 24);
const BigInt J_BIG = BigInt::Pow(1000, 25);
const BigInt A_BIG = BigInt::Pow(1000, 26);

namespace {

struct Threshold {
    const BigInt& amount;
    std::string_view letter;
};

/// From the smallest up.
const std::array<Threshold, 26> kThresholds = {
    {{THOUSAND, "K"}, {MILLION, "M"}, {BILLION, "B"}, {TRILLION, "T"}, {Q_BIG, "Q"}, {Y_BIG, "Y"}, {U_BIG, "U"},
     {P_BIG, "P"},    {E_BIG, "E"},   {R_BIG, "R"},   {N_BIG, "N"},    {G_BIG, "G"}, {H_BIG, "H"}, {L_BIG, "L"},
     {S_BIG, "S"},    {V_BIG, "V"},   {X_BIG, "X"},   {Z_BIG, "Z"},    {D_BIG, "D"}, {F_BIG, "F"}, {W_BIG, "W"},
     {O_BIG, "O"},    {C_BIG, "C"},   {I_BIG, "I"},   {J_BIG, "J"},    {A_BIG, "A"}}};

// The search runs from the largest threshold down, so the first one reached is the right one:
// 1234567 reaches both M and K, and stops at M. Amounts below 1000, negative ones included, reach
// none and are written in full.
std::string Shorten(const BigInt& num, std::string (*write)(const BigInt&, const BigInt&, std::string_view)) {
    const auto reached = [&num](const Threshold& each) { return num >= each.amount; };
    const auto largest = std::find_if(kThresholds.rbegin(), kThresholds.rend(), reached);
    return largest == kThresholds.rend() ? num.ToText() : write(num, largest->amount, largest->letter);
}

}  // namespace

std::string FormatBigMoney(const BigInt& num) {
    return Shorten(num, &GetString);
}

std::string GetString(const BigInt& num, const BigInt& index, std::string_view sympol) {
    // For 1234567 and a million, the remainder 234567 divided by 10000 gives 23, hence "1.23M". D2
    // keeps the leading zero, so that 1050 becomes "1.05K" and not "1.5K".
    return Format("{0}.{1:D2}{2}", num / index, (num % index / (index / 100)).ToInt64().value(), sympol);
}

std::string FormatBigBonus(const BigInt& num) {
    return Shorten(num, &GetBonusString);
}

std::string GetBonusString(const BigInt& num, const BigInt& index, std::string_view sympol) {
    // The decimal does not come from `num`, so two calls with the same amount can differ.
    return Format("{0}.{1:D1}{2}", num / index, RandomHelper::Range(1, 9), sympol);
}

std::string TurnLine(std::string_view origin) {
    return Text::Replace(origin, "~", "\n");
}

std::string TurnLineFromLanguageTable(std::string_view origin) {
    return origin.empty() ? std::string() : TurnLine(TDLanguageTable::Get(origin));
}

std::optional<std::vector<std::string>> GetStringArror(std::string_view origin) {
    // An empty text gives no list at all, while a text of separators alone gives an empty list.
    if (origin.empty()) return std::nullopt;
    return Text::Split(origin, '|', Text::EmptyPieces::Drop);
}

}  // namespace Meridel::Game::StringHelper
