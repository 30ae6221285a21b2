#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Platform {

/// Names one Object for good: it may be copied and asked from any thread, and outlives its object.
class ObjectId {
public:
    ObjectId() = default;

    [[nodiscard]] bool isAlive() const { return m_Slot && m_Slot->load(std::memory_order_relaxed) == m_Number; }
    /// Unique in the process and counted from 1; 0 for the id of nothing.
    [[nodiscard]] std::uint64_t number() const { return m_Number; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    std::atomic<std::uint64_t>* m_Slot = nullptr;
    std::uint64_t m_Number = 0;
};

/// The base of everything that a Ref or a Delegate can point at.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] ObjectId objectId() const { return m_ObjectId; }
    /// False for an object that has been destroyed and only waits for its memory to be freed.
    [[nodiscard]] bool isAlive() const { return m_ObjectId.isAlive(); }

protected:
    /// Turns every handle to this object null ahead of its destructor.
    void Expire();

private:
    ObjectId m_ObjectId;
};

class NullReference : public std::logic_error {
public:
    NullReference();
};

[[noreturn]] void ThrowNullReference();

/// A weak handle: null once its target is destroyed, and throws NullReference if it is then dereferenced.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target), m_Id(target ? target->objectId() : ObjectId()) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived, class = std::enable_if_t<!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    [[nodiscard]] T* get() const { return m_Id.isAlive() ? m_Target : nullptr; }
    explicit operator bool() const { return m_Id.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Id.isAlive()) ThrowNullReference();
        return *m_Target;
    }

    /// The target as another class, null when it is not one.
    template <class Other>
    [[nodiscard]] Ref<Other> As() const {
        return dynamic_cast<Other*>(get());
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* m_Target = nullptr;
    ObjectId m_Id;
};

}  // namespace Platform
