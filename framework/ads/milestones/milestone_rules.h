#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/time/date_time.h"
#include "platform/base/values/value.h"

/// What TaichiMgr and GgMgr share.
namespace Torvik::Milestones {

/// The thresholds of a row of milestones, for each country.
class Thresholds {
public:
    Thresholds() = default;
    /// One text such as "id=32|us=60" for each milestone. A country that a text leaves out has 0 there.
    explicit Thresholds(std::span<const std::string> texts);

    [[nodiscard]] bool empty() const { return m_ByCountry.empty(); }
    /// The first that the texts name.
    [[nodiscard]] const std::string& nativeCountry() const { return m_NatvieCountry; }
    /// Those of the current language's code, else of `fallback`, else of the native country. None if it is empty.
    [[nodiscard]] std::span<const int> ForPlayer(std::string_view fallback = {}) const;

private:
    std::map<std::string, std::vector<int>, std::less<>> m_ByCountry;
    std::string m_NatvieCountry;
};

/// Seconds between two looks at the day number.
inline constexpr double kDayCheckInterval = 60;

std::vector<std::string> TextsOf(const Args& args);
/// Empty for an index that the list lacks.
std::string_view EventAt(std::span<const std::string_view> events, int index);
/// What the argument of OnAdECPM adds to a total. A network that has no figure reports a negative one.
float CountedEcpm(const Value& argument);

void StoreMoment(std::string_view key, DateTime moment);
/// `fallback` if none is stored; nothing if the stored text is damaged.
std::optional<DateTime> LoadMoment(std::string_view key, DateTime fallback);
/// Stores a day number that is later than the stored one, and tells whether it was.
bool AdvanceDay(std::string_view key, int day);

}  // namespace Torvik::Milestones
