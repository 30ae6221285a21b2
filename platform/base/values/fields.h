#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/core/object.h"
#include "platform/base/maths/maths.h"
#include "platform/base/text/enum_names.h"

namespace Platform {

class Fields;

/// Anything that lists its fields: a behaviour, a configuration asset, a saved record, a table row, or a struct in one.
template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// Walks the fields of an object. A class names its fields once,
///
///     void Describe(Fields& fields) { fields("m_Speed", m_Speed)("m_Target", m_Target); }
///
/// and each subclass of Fields makes something of that: reading JSON or a table row, writing JSON, cloning.
/// A field is a number, bool, string, enum, vector, Color or Rect; a Ref to a node or a behaviour; a shared_ptr to an
/// asset; a Described struct; or a std::vector or std::optional of any of these.
class Fields {
public:
    /// Whether an object is of the class that a field asks for.
    using Accepts = bool (*)(const Object& candidate);

    virtual ~Fields() = default;

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        if (EnterField(name)) {
            Visit(value);
            Leave();
        }
        return *this;
    }

    /// Visits one value that has no name, such as a whole record.
    template <class T>
    void Visit(T& value) {
        if constexpr (Described<T>) {
            BeginRecord();
            value.Describe(*this);
            EndRecord();
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            VisitEnum(number, MembersOrNone<T>());
            value = static_cast<T>(number);
        } else {
            VisitValue(value);
        }
    }

    template <glm::length_t N>
    void Visit(glm::vec<N, float>& vector) {
        VisitFloats({&vector.x, N});
    }

    void Visit(Rect& rect) {
        Vector4 numbers(rect.min(), rect.size());
        Visit(numbers);
        rect = {numbers.x, numbers.y, numbers.z, numbers.w};
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        list.resize(BeginList(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            EnterItem(i);
            Visit(list[i]);
            Leave();
        }
    }

    template <class T>
    void Visit(std::optional<T>& optional) {
        if (!IsPresent(optional.has_value())) return optional.reset();
        Visit(optional ? *optional : optional.emplace());
    }

    template <class T>
    void Visit(Ref<T>& reference) {
        Object* target = reference.get();
        VisitReference(target, &IsA<T>);
        reference = dynamic_cast<T*>(target);
    }

    template <class T>
    void Visit(std::shared_ptr<T>& asset) {
        std::shared_ptr<Object> target = asset;
        VisitAsset(target, &IsA<T>);
        asset = std::dynamic_pointer_cast<T>(target);
    }

protected:
    /// False skips the field, which then keeps its value; true is answered by Leave.
    virtual bool EnterField(std::string_view name) = 0;
    virtual void Leave() {}

    virtual void VisitValue(bool& value) = 0;
    virtual void VisitValue(int& value) = 0;
    virtual void VisitValue(std::int64_t& value) = 0;
    virtual void VisitValue(float& value) = 0;
    virtual void VisitValue(double& value) = 0;
    virtual void VisitValue(std::string& value) = 0;

    // A walker that has no use for a kind of field leaves it out: these throw std::logic_error.
    virtual void VisitValue(Color& value);
    virtual void VisitFloats(std::span<float> values);
    virtual void VisitReference(Object*& target, Accepts accepts);
    virtual void VisitAsset(std::shared_ptr<Object>& asset, Accepts accepts);
    /// Gives the length that the list is to have.
    virtual std::size_t BeginList(std::size_t size);

    virtual void VisitEnum(int& value, EnumMembers) { VisitValue(value); }
    virtual bool IsPresent(bool /*hasValue*/) { return true; }
    /// Answered by Leave.
    virtual void EnterItem(std::size_t /*index*/) {}
    virtual void BeginRecord() {}
    virtual void EndRecord() {}

private:
    template <class T>
    static bool IsA(const Object& candidate) {
        return dynamic_cast<const T*>(&candidate) != nullptr;
    }
};

}  // namespace Platform
