#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/values/fields.h"

namespace Platform {

/// Only declared here; a source file that looks inside includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Data that does not fit the description it is read into. The message names the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws DataError for a text that is no JSON, or that nests deeper than any data of ours.
Json ParseJson(std::string_view text);

enum class UnknownFields { Refuse, Ignore };

/// Fills described fields from JSON; a field that the JSON lacks keeps its value. Throws DataError.
/// A vector is a list of numbers, or one number for all axes; a colour is "#rrggbb", "#rrggbbaa" or a list of four
/// numbers; an enum is its member's name or number; null is the empty text, list, optional or reference.
class JsonReader : public Fields {
public:
    JsonReader(const Json& json, UnknownFields unknownFields);

protected:
    [[nodiscard]] const Json& current() const { return *m_Path.back().json; }
    [[noreturn]] void Fail(std::string_view problem) const;

    bool EnterField(std::string_view name) override;
    void Leave() override;
    void VisitValue(bool& value) override;
    void VisitValue(int& value) override;
    void VisitValue(std::int64_t& value) override;
    void VisitValue(float& value) override;
    void VisitValue(double& value) override;
    void VisitValue(std::string& value) override;
    void VisitValue(Color& value) override;
    void VisitFloats(std::span<float> values) override;
    void VisitEnum(int& value, EnumMembers members) override;
    bool IsPresent(bool hasValue) override;
    std::size_t BeginList(std::size_t size) override;
    void EnterItem(std::size_t index) override;
    void BeginRecord() override;
    void EndRecord() override;

private:
    struct Step {
        const Json* json;
        std::string name;
        std::vector<std::string> fieldsRead;
    };

    std::vector<Step> m_Path;
    UnknownFields m_UnknownFields;
};

namespace Detail {
void ReadJsonText(std::string_view text, UnknownFields unknownFields, void (*visit)(Fields&, void*), void* value);
std::string WriteJsonText(int indent, void (*visit)(Fields&, void*), void* value);

template <class T>
void VisitErased(Fields& fields, void* value) {
    fields.Visit(*static_cast<T*>(value));
}
}  // namespace Detail

/// Fills `value` from a JSON text. Throws DataError.
template <class T>
void FromJsonText(std::string_view text, T& value, UnknownFields unknownFields = UnknownFields::Ignore) {
    Detail::ReadJsonText(text, unknownFields, &Detail::VisitErased<T>, &value);
}

/// The fields in the order of their description, enums as numbers; on one line unless `indent` is 0 or more.
template <class T>
std::string ToJsonText(T& value, int indent = -1) {
    return Detail::WriteJsonText(indent, &Detail::VisitErased<T>, &value);
}

}  // namespace Platform
