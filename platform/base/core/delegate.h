#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/core/object.h"

namespace Platform {

template <class Signature>
class Delegate;

/// A callback. Calling an empty one, or one whose Object is gone, does nothing and gives a default result.
///
///     {this, &Panel::OnClick}     equal to any other of that object and method; never allocates
///     &FreeFunction               equal to any other of that function; never allocates
///     {this, [this] { ... }}      skipped once `this` is gone; equal only to its own copies
///     [] { ... }                  equal only to its own copies
template <class Result, class... Parameters>
class Delegate<Result(Parameters...)> {
    template <class F>
    static constexpr bool kIsClosure = std::is_class_v<F>&& std::is_invocable_r_v<Result, F&, Parameters...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(Result (*function)(Parameters...)) {
        if (!function) return;
        Store(function);
        m_Invoke = [](const Delegate& self, Parameters... parameters) -> Result {
            return self.Load<decltype(function)>()(std::forward<Parameters>(parameters)...);
        };
    }

    /// A target that is no Object cannot be watched, and must outlive the delegate.
    template <class T, class Method, class Owner, std::enable_if_t<std::is_function_v<Method>, int> = 0>
    Delegate(T* target, Method Owner::*method) : m_Target(const_cast<Owner*>(static_cast<const Owner*>(target))) {
        if constexpr (std::is_base_of_v<Object, T>) m_Watched = target->objectId();
        Store(method);
        m_Invoke = [](const Delegate& self, Parameters... parameters) -> Result {
            Owner& owner = *static_cast<Owner*>(self.m_Target);
            return static_cast<Result>((owner.*self.Load<Method Owner::*>())(std::forward<Parameters>(parameters)...));
        };
    }

    template <class F, std::enable_if_t<!std::is_same_v<F, Delegate> && kIsClosure<F>, int> = 0>
    Delegate(F closure) : m_Closure(std::make_shared<F>(std::move(closure))) {
        m_Invoke = [](const Delegate& self, Parameters... parameters) -> Result {
            // The call may overwrite the delegate that it came through.
            const std::shared_ptr<void> running = self.m_Closure;
            return static_cast<Result>((*static_cast<F*>(running.get()))(std::forward<Parameters>(parameters)...));
        };
    }

    template <class F, std::enable_if_t<kIsClosure<F>, int> = 0>
    Delegate(const Object* owner, F closure) : Delegate(std::move(closure)) {
        m_Watched = owner->objectId();
    }

    Delegate(const Delegate&) = default;
    Delegate(Delegate&& other) noexcept { *this = std::move(other); }
    Delegate& operator=(const Delegate&) = default;
    /// Leaves `other` empty.
    Delegate& operator=(Delegate&& other) noexcept {
        m_Invoke = std::exchange(other.m_Invoke, nullptr);
        m_Target = other.m_Target;
        m_Code = other.m_Code;
        m_Watched = other.m_Watched;
        m_Closure = std::move(other.m_Closure);
        return *this;
    }
    ~Delegate() = default;

    /// Whether a call would reach anything.
    explicit operator bool() const { return m_Invoke && (m_Watched.number() == 0 || m_Watched.isAlive()); }

    Result operator()(Parameters... parameters) const {
        if (!*this) return Result();
        return m_Invoke(*this, std::forward<Parameters>(parameters)...);
    }

    bool operator==(const Delegate& other) const {
        if (!m_Invoke || !other.m_Invoke) return m_Invoke == other.m_Invoke;
        return m_Target == other.m_Target && m_Code == other.m_Code && m_Watched == other.m_Watched &&
               m_Closure == other.m_Closure;
    }

private:
    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(m_Code));
        std::memcpy(m_Code.data(), &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer Load() const {
        Pointer pointer;
        std::memcpy(&pointer, m_Code.data(), sizeof(Pointer));
        return pointer;
    }

    Result (*m_Invoke)(const Delegate&, Parameters...) = nullptr;
    void* m_Target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> m_Code{};
    ObjectId m_Watched;
    std::shared_ptr<void> m_Closure;
};

using Action = Delegate<void()>;

}  // namespace Platform
