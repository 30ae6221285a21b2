/*
 * Reads and writes described objects as JSON by walking their fields. Reader and writer both keep
 * a path of JSON nodes: entering a field or a list item pushes a node, Leave pops it, and the last
 * one is where the next value is read or written, so an Enter that succeeds needs its Leave. The
 * reader also keeps names along the path to say where data did not fit. It fills the object as it
 * goes, so after a DataError the fields read before it keep their new values.
 */
#include "platform/base/values/json_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

constexpr int kMaxDepth = 128;

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin() + 1, text.end(), bits, 16);
    // Parsing stops at the first character that is no hex digit, so `end` must reach the end of
    // the text or "#ff88zz" would pass.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    // Six digits leave out the alpha, which becomes 255: "#ff8800" turns into ff8800ff, read as
    // 255, 136, 0, 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

/// JSON has no infinity and no NaN: written as null, they would make a file that cannot be read back.
double Finite(double value) {
    if (!std::isfinite(value)) throw DataError("a number is not finite and cannot be written");
    return value;
}

/// The double that prints as the float does: 0.1, not 0.10000000149011612.
double Widen(float value) {
    Finite(value);
    const std::string text = fmt::to_string(value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

// Enums fall to the base class and are written as numbers; references and assets are refused
// there.
class JsonWriter final : public Fields {
public:
    explicit JsonWriter(Json& json) : m_Path{&json} {}

private:
    Json& current() { return *m_Path.back(); }

    bool EnterField(std::string_view name) override {
        m_Path.push_back(&current()[std::string(name)]);
        return true;
    }
    void Leave() override { m_Path.pop_back(); }
    void VisitValue(bool& value) override { current() = value; }
    void VisitValue(int& value) override { current() = value; }
    void VisitValue(std::int64_t& value) override { current() = value; }
    void VisitValue(float& value) override { current() = Widen(value); }
    void VisitValue(double& value) override { current() = Finite(value); }
    void VisitValue(std::string& value) override { current() = value; }
    void VisitValue(Color& value) override {
        current() = {Widen(value.r), Widen(value.g), Widen(value.b), Widen(value.a)};
    }
    void VisitFloats(std::span<float> values) override {
        for (const float value : values) current().push_back(Widen(value));
    }
    // False leaves the field as the null that EnterField made, which the reader takes for an empty
    // optional.
    bool IsPresent(bool hasValue) override { return hasValue; }
    std::size_t BeginList(std::size_t size) override {
        // Set even when there are no items, so an empty list is written as [] and not as null.
        current() = Json::array();
        return size;
    }
    void EnterItem(std::size_t index) override { m_Path.push_back(&current()[index]); }
    void BeginRecord() override { current() = Json::object(); }

    // The pointers stay valid because only the innermost node grows: its earlier children have
    // left the path before a new one is added.
    std::vector<Json*> m_Path;
};

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Called while parsing, so text nested too deeply is refused before the rest is read.
        // DataError is no Json::exception and passes the catch below untouched.
        if (depth > kMaxDepth) throw DataError("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

// The reader keeps pointers into `json`, which must outlive it. The first step is the root, with
// no name.
JsonReader::JsonReader(const Json& json, UnknownFields unknownFields)
    : m_Path{{.json = &json}}, m_UnknownFields(unknownFields) {}

// Joins the names along the path, so a bad number inside a list reads "m_Items.2.m_Speed: expected
// a number".
void JsonReader::Fail(std::string_view problem) const {
    std::string path;
    for (const Step& step : m_Path) path += (path.empty() ? "" : ".") + step.name;
    throw DataError(path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
}

bool JsonReader::EnterField(std::string_view name) {
    const auto found = current().find(name);
    if (found == current().end()) return false;
    // Noted on the parent before the child is pushed, since EndRecord looks there for fields that
    // were not read.
    m_Path.back().fieldsRead.emplace_back(name);
    m_Path.push_back({.json = &*found, .name = std::string(name)});
    return true;
}

void JsonReader::Leave() {
    m_Path.pop_back();
}

void JsonReader::VisitValue(bool& value) {
    if (!current().is_boolean()) Fail("expected true or false");
    value = current().get<bool>();
}

void JsonReader::VisitValue(int& value) {
    std::int64_t wide = 0;
    VisitValue(wide);
    if (!std::in_range<int>(wide)) Fail("the number is out of range");
    value = static_cast<int>(wide);
}

void JsonReader::VisitValue(std::int64_t& value) {
    if (!current().is_number_integer()) Fail("expected a whole number");
    // The parser stores whole numbers without a minus as unsigned, and from 2^63 up they would
    // turn negative in the conversion.
    if (current().is_number_unsigned() && !std::in_range<std::int64_t>(current().get<std::uint64_t>())) {
        Fail("the number is out of range");
    }
    value = current().get<std::int64_t>();
}

void JsonReader::VisitValue(float& value) {
    // From here on a double rounds to infinity, which the writer could only give back as null.
    constexpr double kBeyondFloats = 0x1.ffffffp127;
    double wide = 0;
    VisitValue(wide);
    if (!(std::abs(wide) < kBeyondFloats)) Fail("the number is out of range");
    value = static_cast<float>(wide);
}

void JsonReader::VisitValue(double& value) {
    if (!current().is_number()) Fail("expected a number");
    value = current().get<double>();
}

void JsonReader::VisitValue(std::string& value) {
    if (current().is_null()) return value.clear();
    if (!current().is_string()) Fail("expected a text");
    value = current().get<std::string>();
}

void JsonReader::VisitValue(Color& value) {
    if (current().is_string()) {
        const std::optional<Color> color = ParseHexColor(current().get<std::string>());
        if (!color) Fail("expected a colour such as \"#ff8800\"");
        value = *color;
        return;
    }
    Vector4 channels;
    // Goes through VisitFloats, so one number fills all four channels, alpha included.
    Visit(channels);
    value = {channels.r, channels.g, channels.b, channels.a};
}

void JsonReader::VisitFloats(std::span<float> values) {
    if (current().is_number()) {
        float each = 0;
        VisitValue(each);
        std::ranges::fill(values, each);
        return;
    }
    if (!current().is_array() || current().size() != values.size()) {
        Fail(fmt::format("expected {} numbers", values.size()));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        EnterItem(i);
        VisitValue(values[i]);
        Leave();
    }
}

void JsonReader::VisitEnum(int& value, EnumMembers members) {
    if (!current().is_string()) return VisitValue(value);
    const std::optional<int> member = ParseEnum(members, current().get<std::string>());
    if (!member) Fail(fmt::format("{} is not one of its choices", current().dump()));
    value = *member;
}

bool JsonReader::IsPresent(bool) {
    return !current().is_null();
}

std::size_t JsonReader::BeginList(std::size_t) {
    if (!current().is_array() && !current().is_null()) Fail("expected a list");
    // The size of null is 0, which makes null an empty list.
    return current().size();
}

void JsonReader::EnterItem(std::size_t index) {
    m_Path.push_back({.json = &current()[index], .name = std::to_string(index)});
}

void JsonReader::BeginRecord() {
    if (!current().is_object()) Fail("expected an object");
}

void JsonReader::EndRecord() {
    if (m_UnknownFields == UnknownFields::Ignore) return;
    // The children have left the path by now, so the last step is the record itself with its
    // complete list of fields read.
    for (const auto& field : current().items()) {
        if (std::ranges::count(m_Path.back().fieldsRead, field.key()) == 0) {
            Fail(fmt::format("unknown field \"{}\"", field.key()));
        }
    }
}

void Detail::ReadJsonText(std::string_view text, UnknownFields unknownFields, void (*visit)(Fields&, void*),
                          void* value) {
    const Json json = ParseJson(text);
    JsonReader reader(json, unknownFields);
    visit(reader, value);
}

std::string Detail::WriteJsonText(int indent, void (*visit)(Fields&, void*), void* value) {
    Json json;
    JsonWriter writer(json);
    visit(writer, value);
    // Bytes that are not valid UTF-8 become the replacement character instead of throwing; other
    // text beyond ASCII is written unescaped.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Platform
