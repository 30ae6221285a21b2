#include "framework/i18n/date_format_helper.h"

#include <algorithm>
#include <array>
#include <span>

#include "framework/i18n/td_language.h"
#include "platform/base/text/format.h"

namespace Torvik::DateFormatHelper {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct Amount {
    std::int64_t count;
    std::string_view unitKey;

    [[nodiscard]] std::string unit() const { return TDLanguageTable::Get(unitKey); }
    [[nodiscard]] std::string ToText() const { return std::to_string(count) + unit(); }
};

class Breakdown {
public:
    explicit Breakdown(std::int64_t seconds, std::string_view hoursKey = "Hours")
        : m_Amounts{{{seconds / kDay, "Day"},
                     {seconds % kDay / kHour, hoursKey},
                     {seconds % kHour / kMinute, "Minute"},
                     {seconds % kMinute, "Second"}}} {}

    /// From the largest unit that the duration reaches down to the seconds, but no fewer than `atLeast`.
    [[nodiscard]] std::span<const Amount> Leading(int atLeast) const {
        const auto reached = [](const Amount& amount) { return amount.count > 0; };
        return {std::find_if(m_Amounts.begin(), m_Amounts.end() - atLeast, reached), m_Amounts.end()};
    }

private:
    std::array<Amount, 4> m_Amounts;
};

std::string TwoUnits(std::string_view pattern, const Breakdown& duration) {
    const std::span<const Amount> amounts = duration.Leading(2);
    return Format(pattern, amounts[0].count, amounts[0].unit(), amounts[1].count, amounts[1].unit());
}

}  // namespace

std::string FormatCaseOneToTen(int dayNum) {
    static constexpr std::array kKeys = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    return dayNum >= 1 && dayNum <= 10 ? TDLanguageTable::Get(kKeys.at(dayNum - 1)) : std::string();
}

std::string FormatCaseDayNum(int dayNum) {
    if (dayNum <= 10) return FormatCaseOneToTen(dayNum);
    const int ones = dayNum % 10;
    return FormatCaseOneToTen(dayNum < 20 ? 10 : dayNum / 10) + FormatCaseOneToTen(ones == 0 ? 10 : ones);
}

std::string FormatDateDayNum(int dayNum) {
    if (dayNum == 1) return TDLanguageTable::Get("UI_Summon_Today");
    if (dayNum == 2) return TDLanguageTable::Get("UI_Summon_Tomorrow");
    return TDLanguageTable::GetFormat("UI_Summon_Days", FormatCaseDayNum(std::max(dayNum, 1) - 1));
}

std::string FormatMaxUnitDayOutOne(std::int64_t timestamp) {
    return Breakdown(timestamp).Leading(1).front().ToText();
}

std::string FormatMaxUnitDayOutTwo(std::int64_t timestamp) {
    return TwoUnits("{0}{1}{2}{3}", Breakdown(timestamp));
}

std::string FormatColorMaxUnitDayOutTwo(std::int64_t timestamp) {
    return TwoUnits("[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}", Breakdown(timestamp));
}

std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp) {
    return TwoUnits("[a1ee3e]{0}{1}{2}{3}[-]", Breakdown(timestamp, "HoursEx"));
}

std::string FormatMaxUnitTimeOutTwo(std::int64_t timestamp) {
    const Breakdown duration(timestamp);
    const std::span<const Amount> amounts = duration.Leading(2);
    return Format(timestamp >= kDay ? "{0}:{1:D2}" : "{0:D2}:{1:D2}", amounts[0].count, amounts[1].count);
}

std::string FormatRemainTime(std::int64_t timestamp) {
    const Breakdown duration(timestamp, "HoursEx");
    std::string text;
    for (const Amount& amount : duration.Leading(1)) text += amount.ToText();
    return text;
}

std::string FormatTime(int seconds, bool showHour) {
    const int hours = seconds / kHour;
    const std::string_view pattern = hours != 0 || showHour ? "{0:D2}:{1:D2}:{2:D2}" : "{1:D2}:{2:D2}";
    return Format(pattern, hours, seconds % kHour / kMinute, seconds % kMinute);
}

}  // namespace Torvik::DateFormatHelper
