#pragma once

#include "platform/base/values/json_fields.h"
#include "platform/base/values/value.h"

namespace Platform {

/// Args and vectors of Values or strings become lists, a ValueMap an object, and what JSON has no kind for its text.
Json ToJson(const Value& value);
/// Lists become Args and objects ValueMaps; a whole number is an int if it fits one, and any other a double.
Value ToValue(const Json& json);
/// On one line unless `indent` is 0 or more. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json, int indent = -1);

/// The JSON text of a value, on one line.
std::string DumpValue(const Value& value);
/// Nothing for a text that is not one JSON object.
std::optional<ValueMap> ParseJsonObject(std::string_view text);

}  // namespace Platform
