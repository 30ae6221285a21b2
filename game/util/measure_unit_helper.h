#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

/// A counter of billions, millions, thousands and units, kept in the preferences. It never goes below 0.
namespace Meridel::Game::MeasureUnitHelper {

inline constexpr std::string_view BILL_COUNT_KEY = "Bill_count_key";
inline constexpr std::string_view MILLL_COUNT_KEY = "mill_count_key";
inline constexpr std::string_view THOUSAND_COUNT_KEY = "thousand_count_key";
inline constexpr std::string_view NORAML_COUNT_KEY = "normal_count_key";

/// The base between two parts.
inline constexpr int m_Scale = 1000;
inline constexpr std::string_view m_Thousand = "K";
inline constexpr std::string_view m_Millsion = "M";
inline constexpr std::string_view m_Billion = "B";

/// The four parts. Each holds less than m_Scale, except the billions, which have no bound of their own.
struct Counts {
    int m_BillCount = 0;
    int m_MillCount = 0;
    int m_KillCount = 0;
    int m_NormalCount = 0;
};
/// The counter in memory, as it was last read or changed.
Counts& counts();

/// Reads it from the preferences.
void Init();
void Save();

/// Reads it, adds each part from the units upwards, and saves if all four additions have worked.
bool AddCount(int bCount, int mCount, int kCount, int normal);

// These change it in memory only. False, with no change, if the sum is below 0 or too large to keep.
bool AddCount(int index);
bool AddThousonudCount(int index);
bool AddMillCount(int index);
bool AddBillCount(int index);

/// Reads it, and gives its two largest parts: "2.5B", "1.001K", "42".
std::string GetTotalCount();
// The same for the count in memory, less its larger parts.
std::string GetNoBillCount();
std::string GetNoMillCount();
std::string GetNoKillCount();

/// Reads it, and tells whether it is at least that much.
bool CompareToTotal(int bCount, int mCount, int kCount, int normal);

}  // namespace Meridel::Game::MeasureUnitHelper
