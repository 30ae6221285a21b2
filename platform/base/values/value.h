#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/core/delegate.h"
#include "platform/base/core/object.h"
#include "platform/base/maths/big_int.h"
#include "platform/base/maths/maths.h"
#include "platform/base/text/enum_names.h"

namespace Platform {

class Args;

/// A Value was asked for something that it does not hold.
class BadValue : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Parameters>
inline constexpr bool kIsInstanceOf<Template<Parameters...>, Template> = true;

template <class T, class... Choices>
inline constexpr bool kIsOneOf = (std::is_same_v<T, Choices> || ...);

/// Holds what a Value has no room of its own for.
struct Box {
    virtual ~Box() = default;
    [[nodiscard]] virtual std::string ToText() const = 0;
};

template <class T>
struct BoxOf final : Box {
    explicit BoxOf(T thing) : content(std::move(thing)) {}

    [[nodiscard]] std::string ToText() const override {
        if constexpr (requires { content.ToText(); }) return content.ToText();
        return "Object";
    }

    T content;
};

}  // namespace Detail

/// One argument of an event or a panel: null, a bool, int, int64, float, double, string, enum member, vector, BigInt,
/// Ref to an Object, Action, Args, or anything else that can be copied.
class Value {
    using Boxed = std::shared_ptr<const Detail::Box>;

    template <class T>
    static constexpr bool kIsInline =
        Detail::kIsOneOf<T, bool, int, std::int64_t, float, double, std::string, EnumValue, Vector2, Vector3, BigInt>;

    template <class T>
    static constexpr bool kCanBeNull = Detail::kIsOneOf<T, std::string, Args> || Detail::kIsInstanceOf<T, Ref> ||
                                       Detail::kIsInstanceOf<T, Delegate> || Detail::kIsInstanceOf<T, std::shared_ptr>;

public:
    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    /// Other integers become an int or an int64, a pointer to an Object a Ref, and a plain closure an Action.
    template <class T, std::enable_if_t<!std::is_same_v<T, Value>, int> = 0>
    Value(T thing) : Value() {
        if constexpr (kIsInline<T>) {
            Set(std::move(thing));
        } else if constexpr (std::is_enum_v<T>) {
            Set(EnumValue(thing));
        } else if constexpr (std::is_integral_v<T>) {
            Set(static_cast<std::conditional_t<(sizeof(T) < sizeof(int)), int, std::int64_t>>(thing));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            Set(std::string(thing));
        } else if constexpr (Detail::kIsInstanceOf<T, Ref> || std::is_convertible_v<T, Object*>) {
            Set(Ref<Object>(thing));
        } else if constexpr (std::is_invocable_v<T&> && !Detail::kIsInstanceOf<T, Delegate>) {
            *this = Action(std::move(thing));
        } else {
            if constexpr (Detail::kIsInstanceOf<T, std::shared_ptr> || Detail::kIsInstanceOf<T, Delegate>) {
                if (!thing) return;
            }
            Set(Boxed(std::make_shared<Detail::BoxOf<T>>(std::move(thing))));
        }
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// Also true for a Ref whose target is gone.
    [[nodiscard]] bool isNull() const;

    /// Whether it holds just that. All enums are one kind, and `Ref<T>` asks for a living T.
    template <class T>
    [[nodiscard]] bool Is() const {
        return Exactly<T>().has_value();
    }

    /// What it holds, if that is a T. Beyond that, an int reads as an int64, a float as a double, and an enum member
    /// and an int as each other.
    template <class T>
    [[nodiscard]] std::optional<T> TryAs() const {
        if constexpr (std::is_enum_v<T> || Detail::kIsOneOf<T, EnumValue, std::int64_t>) {
            if (const auto* number = std::get_if<int>(&m_Content)) return static_cast<T>(*number);
        } else if constexpr (std::is_same_v<T, int>) {
            if (const auto* member = std::get_if<EnumValue>(&m_Content)) return member->value();
        } else if constexpr (std::is_same_v<T, double>) {
            if (const auto* number = std::get_if<float>(&m_Content)) return *number;
        }
        return Exactly<T>();
    }

    /// As TryAs, and null reads as an empty string, Args, Ref, Delegate or shared_ptr. Throws BadValue otherwise.
    template <class T>
    [[nodiscard]] T As() const {
        if (std::optional<T> thing = TryAs<T>()) return *std::move(thing);
        if constexpr (kCanBeNull<T>) {
            if (isNull()) return T();
        }
        ThrowBadValue();
    }

    /// Empty for null, "True" or "False", an enum member's name, the shortest text that reads back as the number.
    [[nodiscard]] std::string ToText() const;

    /// Of one kind and equal. Actions, Args and other things equal only their own copies.
    bool operator==(const Value& other) const;

private:
    /// Defined for each alternative in the source file, so that no other file compiles the variant's machinery.
    template <class T>
    void Set(T thing);

    template <class T>
    [[nodiscard]] std::optional<T> Exactly() const {
        if constexpr (kIsInline<T>) {
            if (const T* thing = std::get_if<T>(&m_Content)) return *thing;
        } else if constexpr (std::is_enum_v<T>) {
            if (const auto* member = std::get_if<EnumValue>(&m_Content)) return static_cast<T>(member->value());
        } else if constexpr (Detail::kIsInstanceOf<T, Ref>) {
            if (const auto* object = std::get_if<Ref<Object>>(&m_Content)) {
                if (const T target = dynamic_cast<decltype(T().get())>(object->get())) return target;
            }
        } else if (const auto* box = std::get_if<Boxed>(&m_Content)) {
            if (const auto* typed = dynamic_cast<const Detail::BoxOf<T>*>(box->get())) return typed->content;
        }
        return std::nullopt;
    }

    [[noreturn]] void ThrowBadValue() const;

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, EnumValue, Vector2, Vector3,
                 BigInt, Ref<Object>, Boxed>
        m_Content;
};

/// The arguments of an event or a panel. An empty list allocates nothing.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Value> values) : m_Values(values) {}
    explicit Args(std::vector<Value> values) : m_Values(std::move(values)) {}

    [[nodiscard]] std::size_t size() const { return m_Values.size(); }
    [[nodiscard]] bool empty() const { return m_Values.empty(); }
    [[nodiscard]] auto begin() const { return m_Values.begin(); }
    [[nodiscard]] auto end() const { return m_Values.end(); }

    /// Throws std::out_of_range.
    [[nodiscard]] const Value& At(std::size_t index) const;
    const Value& operator[](std::size_t index) const { return At(index); }
    void Add(Value value) { m_Values.push_back(std::move(value)); }

    /// "[1, two]".
    [[nodiscard]] std::string ToText() const;
    bool operator==(const Args&) const = default;

private:
    std::vector<Value> m_Values;
};

/// Values by name, in the order in which the names were first set.
class ValueMap {
public:
    using Entry = std::pair<std::string, Value>;

    ValueMap() = default;
    ValueMap(std::initializer_list<Entry> entries);

    [[nodiscard]] std::size_t size() const { return m_Entries.size(); }
    [[nodiscard]] bool empty() const { return m_Entries.empty(); }
    [[nodiscard]] auto begin() const { return m_Entries.begin(); }
    [[nodiscard]] auto end() const { return m_Entries.end(); }

    [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when the key is missing; good until the map is next changed.
    [[nodiscard]] const Value* Find(std::string_view key) const;
    /// Throws std::out_of_range.
    [[nodiscard]] const Value& At(std::string_view key) const;
    /// Adds a null for a key that is missing.
    Value& operator[](std::string_view key);
    void Set(std::string_view key, Value value) { (*this)[key] = std::move(value); }
    /// Whether the key was there.
    bool Remove(std::string_view key);
    void Clear() { m_Entries.clear(); }

    /// "{a: 1, b: two}".
    [[nodiscard]] std::string ToText() const;
    bool operator==(const ValueMap&) const = default;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Platform
