/*
 * Draws random selections without repeats, and offers a few text and date helpers and random
 * values on a grid of steps. Both selections check first that the request can be met, which is
 * also what lets their drawing loops end. Shuffling is a selection of the whole list.
 */
#include "game/util/util_tools.h"

#include <array>
#include <unordered_set>

#include "framework/core/log/log.h"
#include "framework/core/util/random_helper.h"
#include "platform/base/text/format.h"
#include "platform/base/text/text.h"
#include "platform/base/time/clock.h"

namespace Meridel::Game {
namespace {

std::string_view OrdinalEnding(int day) {
    static constexpr std::array kEndings = {"th", "st", "nd", "rd"};
    // The tens are tested for 11 to 13, which end in "th" although 1 to 3 do not. The second test
    // keeps the index within the four endings: 22 gives index 2, "nd".
    return day / 10 == 1 || day % 10 > 3 ? "th" : kEndings.at(day % 10);
}

}  // namespace

std::optional<std::vector<int>> UtilTools::GetRandomArray(int number, int minNum, int maxNum) {
    // The difference is taken in 64 bits because it can exceed an int. A reversed range counts as
    // holding no values.
    if (number < 0 || number > std::max<std::int64_t>(std::int64_t{maxNum} - minNum, 0)) {
        Log::e("GetRandomArray: there are no {0} distinct values from {1} up to {2}.", number, minNum, maxNum);
        return std::nullopt;
    }
    std::vector<int> drawn;
    std::unordered_set<int> taken;
    while (std::ssize(drawn) < number) {
        const int value = RandomHelper::Range(minNum, maxNum);
        // A value already taken is drawn again, so a request close to the size of the range takes
        // many more draws than values.
        if (taken.insert(value).second) drawn.push_back(value);
    }
    return drawn;
}

std::optional<std::vector<int>> UtilTools::GetRandomArray(std::vector<int> lst, int sum) {
    if (std::ssize(lst) < sum) {
        Log::e("tempLst.Count = {0}  sum = {1}", lst.size(), sum);
        return std::nullopt;
    }
    std::vector<int> drawn;
    while (std::ssize(drawn) < sum) {
        // Entries are removed by position from the function's own copy, so equal values in the
        // list can each be drawn.
        const auto entry = lst.begin() + RandomHelper::Range(0, static_cast<int>(lst.size()));
        drawn.push_back(*entry);
        lst.erase(entry);
    }
    return drawn;
}

std::vector<int> UtilTools::GetDisturbArray(const std::vector<int>& lst) {
    return GetRandomArray(lst, static_cast<int>(lst.size())).value();
}

std::vector<std::string> UtilTools::GetArrStringSplit(std::string_view str) {
    return Text::Split(str, '|');
}

std::string UtilTools::GetYesterdayMonthStrDay() {
    static constexpr std::array kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    const DateTime yesterday = Clock::now().AddDays(-1);
    return Format("{0} {1}{2}", kMonths.at(yesterday.month() - 1), yesterday.day(), OrdinalEnding(yesterday.day()));
}

float CustomRandomHelper::Range(float min, float max, float step) {
    const std::int64_t steps = step == 0 ? 0 : SaturatingCast((max - min) / step);
    return min + step * static_cast<float>(RandomHelper::Range(std::int64_t{0}, steps + 1));
}

int CustomRandomHelper::Range(int min, int max, int step) {
    // From 0 to 10 by 4 there are 2 whole steps, so the draw is 0, 1 or 2 and the result 0, 4 or
    // 8. The draw excludes its upper bound, hence the + 1.
    const std::int64_t steps = step == 0 ? 0 : (std::int64_t{max} - min) / step;
    return static_cast<int>(min + step * RandomHelper::Range(std::int64_t{0}, steps + 1));
}

}  // namespace Meridel::Game
