#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton/singleton.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// The selections draw from RandomHelper. Asking for more than there is gives nothing, and an error in the log.
class UtilTools final : public TSingleton<UtilTools> {
public:
    /// Distinct values from `minNum` up to but not including `maxNum`.
    static std::optional<std::vector<int>> GetRandomArray(int number, int minNum, int maxNum);
    /// That many entries, none of them twice.
    static std::optional<std::vector<int>> GetRandomArray(std::vector<int> lst, int sum);
    /// Shuffled.
    static std::vector<int> GetDisturbArray(const std::vector<int>& lst);

    /// Splits at "|", and keeps the empty parts.
    static std::vector<std::string> GetArrStringSplit(std::string_view str);
    /// Such as "March 1st".
    static std::string GetYesterdayMonthStrDay();
};

/// One of min, min + step and so on, up to and including max. A step of 0 gives min.
namespace CustomRandomHelper {

float Range(float min, float max, float step);
int Range(int min, int max, int step);

}  // namespace CustomRandomHelper
}  // namespace Meridel::Game
