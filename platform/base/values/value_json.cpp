/*
 * Turns Values into JSON and back, recursing through lists and maps. ToJson tries one kind after
 * another and falls back on the value's text, while ToValue goes by the kind of the JSON. The way
 * back can therefore differ: an enum member returns as a string, and a vector of strings as Args.
 * DumpValue and ParseJsonObject wrap the two for callers that deal in text.
 */
#include "platform/base/values/value_json.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

template <class List>
Json ListToJson(const List& values) {
    Json list = Json::array();
    for (const auto& item : values) list.push_back(ToJson(item));
    return list;
}

// Takes the narrowest kind that holds the number: 7 becomes an int, 3000000000 an int64, and
// 9223372036854775808, one past the largest int64, a double.
Value NumberToValue(const Json& number) {
    const bool tooLarge = number.is_number_unsigned() && !std::in_range<std::int64_t>(number.get<std::uint64_t>());
    if (number.is_number_float() || tooLarge) return number.get<double>();
    const auto whole = number.get<std::int64_t>();
    return std::in_range<int>(whole) ? Value(static_cast<int>(whole)) : Value(whole);
}

}  // namespace

Json ToJson(const Value& value) {
    if (value.isNull()) return nullptr;
    if (const auto truth = value.TryAs<bool>()) return *truth;
    // Takes an int as well. An enum member does not read as an int64, so it goes on to the last
    // line and is written by name.
    if (const auto whole = value.TryAs<std::int64_t>()) return *whole;
    // JSON has no number for infinity or NaN, so these too end as text.
    if (const auto number = value.TryAs<double>(); number && std::isfinite(*number)) {
        // By way of the text, so that a float is 0.1 and not 0.10000000149011612.
        return Json::parse(value.ToText()).get<double>();
    }
    if (const auto list = value.TryAs<Args>()) return ListToJson(*list);
    if (const auto list = value.TryAs<std::vector<Value>>()) return ListToJson(*list);
    if (const auto list = value.TryAs<std::vector<std::string>>()) return ListToJson(*list);
    if (const auto map = value.TryAs<ValueMap>()) {
        Json object = Json::object();
        for (const auto& [key, item] : *map) object[key] = ToJson(item);
        return object;
    }
    return value.ToText();
}

Value ToValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return NumberToValue(json);
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        Args list;
        for (const Json& item : json) list.Add(ToValue(item));
        return list;
    }
    if (json.is_object()) {
        ValueMap map;
        for (const auto& item : json.items()) map.Set(item.key(), ToValue(item.value()));
        return map;
    }
    return {};
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string DumpValue(const Value& value) {
    return DumpJson(ToJson(value));
}

std::optional<ValueMap> ParseJsonObject(std::string_view text) {
    try {
        // A text such as [1, 2] parses well but becomes Args, so TryAs gives nothing without a
        // throw.
        return ToValue(ParseJson(text)).TryAs<ValueMap>();
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace Platform
