#include "game/util/string_helper.h"

#include <algorithm>

#include "framework/core/util/random_helper.h"
#include "framework/i18n/td_language.h"
#include "platform/base/text/format.h"
#include "platform/base/text/text.h"

namespace Meridel::Game::StringHelper {
namespace {

/// For 1000, 1000^2 and so on.
constexpr std::string_view kSuffixes = "KMBTQYUPERNGHLSVXZDFWOCIJA";

std::string Shorten(const BigInt& num, std::string (*write)(const BigInt&, const BigInt&, std::string_view)) {
    std::string digits = num.ToText();
    if (num < 1000) return digits;
    const std::size_t power = std::min((digits.size() - 1) / 3, kSuffixes.size());
    return write(num, BigInt::Pow(1000, static_cast<unsigned>(power)), kSuffixes.substr(power - 1, 1));
}

}  // namespace

std::string FormatBigMoney(const BigInt& num) {
    return Shorten(num, &GetString);
}

std::string GetString(const BigInt& num, const BigInt& index, std::string_view sympol) {
    return Format("{0}.{1:D2}{2}", num / index, (num % index / (index / 100)).ToInt64().value(), sympol);
}

std::string FormatBigBonus(const BigInt& num) {
    return Shorten(num, &GetBonusString);
}

std::string GetBonusString(const BigInt& num, const BigInt& index, std::string_view sympol) {
    return Format("{0}.{1:D1}{2}", num / index, RandomHelper::Range(1, 9), sympol);
}

std::string TurnLine(std::string_view origin) {
    return Text::Replace(origin, "~", "\n");
}

std::string TurnLineFromLanguageTable(std::string_view origin) {
    return origin.empty() ? std::string() : TurnLine(TDLanguageTable::Get(origin));
}

std::optional<std::vector<std::string>> GetStringArror(std::string_view origin) {
    if (origin.empty()) return std::nullopt;
    return Text::Split(origin, '|', Text::EmptyPieces::Drop);
}

}  // namespace Meridel::Game::StringHelper
