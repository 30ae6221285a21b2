/*
 * Implements a value that can be one of several kinds, held in a variant, along with a list of
 * such values as arguments and a map of them by name. Text is made by visiting the variant with
 * one overload per kind, and the list and the map join the texts of their values. The map is a
 * plain sequence of entries searched from the front, with new keys added at the end.
 */
#include "platform/base/values/value.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/base/text/text.h"

namespace Platform {
namespace {

// std::visit needs an overload for each kind in the variant. Null, an empty Ref and an empty box
// all become the empty text.
struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool truth) const { return truth ? "True" : "False"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(float number) const { return Text::FromNumber(number); }
    std::string operator()(double number) const { return Text::FromNumber(number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const EnumValue& member) const { return member.name(); }
    std::string operator()(const Vector2& v) const { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
    std::string operator()(const Vector3& v) const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
    std::string operator()(const BigInt& number) const { return number.ToText(); }
    std::string operator()(const Ref<Object>& object) const { return object ? "Object" : ""; }
    std::string operator()(const std::shared_ptr<const Detail::Box>& box) const { return box ? box->ToText() : ""; }
};

}  // namespace

// T must be exactly one of the variant's kinds. The body is visible only here, so a kind that
// other source files store needs its own line in the list below.
template <class T>
void Value::Set(T thing) {
    m_Content.emplace<T>(std::move(thing));
}

template void Value::Set(bool);
template void Value::Set(int);
template void Value::Set(std::int64_t);
template void Value::Set(float);
template void Value::Set(double);
template void Value::Set(std::string);
template void Value::Set(EnumValue);
template void Value::Set(Vector2);
template void Value::Set(Vector3);
template void Value::Set(BigInt);
template void Value::Set(Ref<Object>);
template void Value::Set(Boxed);

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(const char* text) {
    if (text) Set(std::string(text));
}

// Null comes in two forms: no content at all, and a Ref that points to nothing. An empty string is
// not null.
bool Value::isNull() const {
    const auto* object = std::get_if<Ref<Object>>(&m_Content);
    return object ? !*object : std::holds_alternative<std::monostate>(m_Content);
}

std::string Value::ToText() const {
    return std::visit(TextOf(), m_Content);
}

// The kinds must match as well as the contents: an int 1 does not equal a float 1.
bool Value::operator==(const Value& other) const {
    return m_Content == other.m_Content;
}

void Value::ThrowBadValue() const {
    // In the order of the variant's kinds, since index() picks the name. The assertion checks the
    // number of names, not their order.
    static constexpr std::array kKinds = {"null", "bool",    "int",     "int64",  "float", "double", "string",
                                          "enum", "Vector2", "Vector3", "BigInt", "Ref",   "other"};
    static_assert(kKinds.size() == std::variant_size_v<decltype(m_Content)>);
    throw BadValue(fmt::format("The value \"{}\" ({}) is not of the kind that was asked for", ToText(),
                               kKinds[m_Content.index()]));
}

const Value& Args::At(std::size_t index) const {
    if (index >= size()) throw std::out_of_range(fmt::format("There is no argument {} among {}", index, size()));
    return m_Values[index];
}

std::string Args::ToText() const {
    std::vector<std::string> texts;
    for (const Value& value : m_Values) texts.push_back(value.ToText());
    return '[' + Text::Join(texts, ", ") + ']';
}

ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

// Null if the key is missing. The pointer goes into m_Entries, so do not keep it while entries are
// added or removed.
const Value* ValueMap::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Entries, key, &Entry::first);
    return found == m_Entries.end() ? nullptr : &found->second;
}

const Value& ValueMap::At(std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range(fmt::format("There is no value named \"{}\"", key));
}

// A missing key is appended with a null value, so even reading this way adds an entry; Find and At
// do not.
Value& ValueMap::operator[](std::string_view key) {
    const auto found = std::ranges::find(m_Entries, key, &Entry::first);
    return (found == m_Entries.end() ? m_Entries.emplace_back(std::string(key), Value()) : *found).second;
}

bool ValueMap::Remove(std::string_view key) {
    return std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; }) != 0;
}

std::string ValueMap::ToText() const {
    std::vector<std::string> texts;
    for (const auto& [key, value] : m_Entries) texts.push_back(key + ": " + value.ToText());
    return '{' + Text::Join(texts, ", ") + '}';
}

}  // namespace Platform
