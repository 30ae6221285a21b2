/*
 * Turns moments into text and back by way of a picture, a pattern whose runs of equal letters
 * stand for parts of the date. Both directions cut the picture into runs with the same helper, so
 * they agree on what a run is. Formatting appends one piece per run; parsing eats the text from
 * the front, gathers the numbers and lets the DateTime constructor judge whether the moment
 * exists.
 */
#include "platform/base/time/date_text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/text/text.h"

namespace Platform {
namespace {

// The position of a letter here is the index of its number in ParseDate's `parts`, so the order
// must match the names unpacked there.
constexpr std::string_view kLetters = "yMdHhmsf";
constexpr std::size_t kFractionDigits = 7;

/// Takes the run of equal characters off the front of `picture`.
std::string_view TakeRun(std::string_view& picture) {
    const std::string_view run = picture.substr(0, picture.find_first_not_of(picture.front()));
    picture.remove_prefix(run.size());
    return run;
}

std::string FormatRun(DateTime moment, std::string_view run) {
    const auto padded = [run](int number) { return fmt::format("{:0{}}", number, run.size()); };
    switch (run.front()) {
        case 'y': return padded(run.size() <= 2 ? moment.year() % 100 : moment.year());
        case 'M': return padded(moment.month());
        case 'd': return padded(moment.day());
        case 'H': return padded(moment.hour());
        // Midnight and noon both show as 12: (0 + 11) % 12 + 1 is 12, and hour 13 gives 1.
        case 'h': return padded((moment.hour() + 11) % 12 + 1);
        case 'm': return padded(moment.minute());
        case 's': return padded(moment.second());
        // The fraction is cut, not rounded: 1,234,567 ticks under "fff" give "123".
        case 'f': return fmt::format("{:07}", moment.ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
        default: return std::string(run);
    }
}

/// Takes the digits that `run` stands for off the front of `text`; a fraction is given in ticks.
std::optional<int> TakeNumber(std::string_view& text, std::string_view run) {
    // A lone letter takes up to two digits, so "M" reads both 3 and 12, while a lone "f" takes up
    // to seven.
    const std::size_t most = run == "f" ? kFractionDigits : std::max<std::size_t>(run.size(), 2);
    std::string digits(text.substr(0, std::min(most, text.find_first_not_of("0123456789"))));
    if (digits.size() < run.size()) return std::nullopt;
    text.remove_prefix(digits.size());
    // Digits missing on the right are zeros: "25" becomes 2500000 ticks, a quarter of a second.
    if (run.front() == 'f') digits.resize(kFractionDigits, '0');
    return Text::ParseInt(run == "yy" ? "20" + digits : digits);
}

}  // namespace

std::string FormatDate(DateTime moment, std::string_view picture) {
    std::string text;
    while (!picture.empty()) text += FormatRun(moment, TakeRun(picture));
    return text;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view picture) {
    std::array<int, kLetters.size()> parts = {1, 1, 1};
    while (!picture.empty()) {
        const std::string_view run = TakeRun(picture);
        if (const std::size_t part = kLetters.find(run.front()); part != std::string_view::npos) {
            const std::optional<int> number = TakeNumber(text, run);
            if (!number) return std::nullopt;
            parts.at(part) = *number;
        } else {
            if (!text.starts_with(run)) return std::nullopt;
            text.remove_prefix(run.size());
        }
    }
    if (!text.empty()) return std::nullopt;

    const auto [year, month, day, hour, hourOfTwelve, minute, second, ticks] = parts;
    try {
        return DateTime(year, month, day, hour + hourOfTwelve % 12, minute, second) + TimeSpan(ticks);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::optional<DateTime> ParseDate(std::string_view text) {
    // "yyyy" needs four digits, so "3/4/2024" falls through to the last picture and is read month
    // first, as 4 March.
    for (const std::string date : {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy"}) {
        for (const char* time : {"", " H:m", " H:m:s", " H:m:s.f", "TH:m:s", "TH:m:s.f"}) {
            if (const std::optional<DateTime> moment = ParseDate(Text::Trim(text), date + time)) return moment;
        }
    }
    return std::nullopt;
}

}  // namespace Platform
