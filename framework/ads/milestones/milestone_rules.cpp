/*
 * Holds the rules for reading thresholds and for keeping moments and day numbers in Prefs.
 * Thresholds turns one text per milestone into a row of numbers per country, and ForPlayer picks
 * the row for the player. The position of a number in that row is the index that EventAt takes, so
 * the order of the texts must match the order of the event names.
 */
#include "framework/ads/milestones/milestone_rules.h"

#include "framework/core/log/log.h"
#include "framework/core/util/helper.h"
#include "framework/i18n/i18_mgr.h"
#include "platform/base/text/text.h"
#include "platform/base/time/date_text.h"
#include "platform/host/prefs.h"

namespace Torvik::Milestones {

Thresholds::Thresholds(std::span<const std::string> texts) {
    for (std::size_t milestone = 0; milestone < texts.size(); ++milestone) {
        for (const std::string& pair : Helper::String2ListString(texts[milestone], "|")) {
            const std::vector<std::string> pieces = Text::Split(pair, '=');
            if (pieces.size() < 2) continue;
            const std::optional<int> threshold = Text::ParseInt(pieces[1]);
            if (!threshold) {
                Log::w("A milestone's threshold is no whole number: {0}", pair);
                continue;
            }
            // Taken only from a pair with a valid number, so the native country is sure to have a
            // row.
            if (m_NatvieCountry.empty()) m_NatvieCountry = pieces[0];
            // A new country starts with 0 for each text. The texts "id=32|us=60" and "id=50" give
            // id the row 32, 50 and us the row 60, 0.
            m_ByCountry.try_emplace(pieces[0], texts.size()).first->second[milestone] = *threshold;
        }
    }
}

std::span<const int> Thresholds::ForPlayer(std::string_view fallback) const {
    for (const auto code :
         std::initializer_list<std::string_view>{I18Mgr::S().langugePrefix(), fallback, m_NatvieCountry}) {
        if (const auto found = m_ByCountry.find(code); found != m_ByCountry.end()) return found->second;
    }
    return {};
}

std::vector<std::string> TextsOf(const Args& args) {
    std::vector<std::string> texts;
    for (const Value& value : args) texts.push_back(value.ToText());
    return texts;
}

std::string_view EventAt(std::span<const std::string_view> events, int index) {
    return index >= 0 && index < std::ssize(events) ? events[static_cast<std::size_t>(index)] : std::string_view();
}

float CountedEcpm(const Value& argument) {
    // A figure of -1 counts as 0, so it cannot lower a total. With 0.0f as the first operand, NaN
    // gives 0 as well.
    return std::max(0.0f, Helper::String2Float(argument.ToText()));
}

void StoreMoment(std::string_view key, DateTime moment) {
    Prefs::SetString(key, FormatDate(moment, "MM/dd/yyyy HH:mm:ss"));
}

std::optional<DateTime> LoadMoment(std::string_view key, DateTime fallback) {
    const std::string text = Prefs::GetString(key);
    return text.empty() ? fallback : ParseDate(text);
}

bool AdvanceDay(std::string_view key, int day) {
    // The default of -1 makes day 0 count as new when nothing is stored. A smaller day, as after a
    // clock set back, changes nothing.
    if (Prefs::GetInt(key, -1) >= day) return false;
    Prefs::SetInt(key, day);
    return true;
}

}  // namespace Torvik::Milestones
