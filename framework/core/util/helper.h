#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/maths/maths.h"

/// Tolerant readers of table cells and parameters, for any thread: what cannot be read counts as 0 or false.
namespace Torvik::Helper {

int String2Int(std::string_view value);
std::int64_t String2Int64(std::string_view value);
float String2Float(std::string_view value);
/// An integer above 0, or the word true in any letter case.
bool String2Bool(std::string_view value);

// Split at the first character of `splitter`, with empty parts kept. If either text is empty, so is the list.
std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
std::vector<int> String2ListInt(std::string_view value, std::string_view splitter);
std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);
/// As String2ListInt, but empty `data` gives one 0.
std::vector<int> String2IntArray(std::string_view data, std::string_view split);

Vector3 String2Vector3(std::string_view pos, char split = ',');
Vector2 String2Vector2(std::string_view pos);

/// False for the texts by which a table says "none".
bool IsConfigStringValid(std::string_view value);
/// Whole seconds of universal time since the year 1.
std::int64_t GetCurrentTimeSecond();

}  // namespace Torvik::Helper
