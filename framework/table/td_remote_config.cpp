/*
 * Answers queries for settings by converting the row's text on each call, since the rows store
 * nothing but text. GetData logs a missing key, and only then does the default apply; a row whose
 * text is no number does not bring the default back.
 */
#include "framework/table/td_remote_config.h"

#include "framework/core/util/helper.h"

namespace Torvik {
namespace {

constexpr std::string_view kListSeparator = "#";

}  // namespace

std::string TDRemoteConfigTable::QueryString(std::string_view key, std::string defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? row->value() : defaultValue;
}

int TDRemoteConfigTable::QueryInt(std::string_view key, int defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2Int(row->value()) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(std::string_view key, float defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2Float(row->value()) : defaultValue;
}

// "10#20#30" gives 10, 20 and 30; the default replaces the list as a whole, not single items.
std::vector<int> TDRemoteConfigTable::QueryIntList(std::string_view key, std::vector<int> defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2ListInt(row->value(), kListSeparator) : defaultValue;
}

std::vector<float> TDRemoteConfigTable::QueryFloatList(std::string_view key, std::vector<float> defaultValue) {
    const TDRemoteConfig* row = GetData(key);
    return row ? Helper::String2ListFloat(row->value(), kListSeparator) : defaultValue;
}

}  // namespace Torvik
