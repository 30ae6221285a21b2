#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "framework/core/log/log.h"
#include "platform/base/core/delegate.h"

namespace Torvik {

/// A callback without a result. `Run<>` is the same as Action.
template <class... Parameters>
using Run = Delegate<void(Parameters...)>;

/// Runs callbacks that must not break their caller. The result is true when the callback returned normally.
namespace ERunner {

/// Logs whatever the callback throws.
template <class Callback, class... Arguments>
bool Run(Callback&& callback, Arguments&&... arguments) {
    try {
        std::invoke(callback, std::forward<Arguments>(arguments)...);
        return true;
    } catch (...) {
        Log::e(std::current_exception());
        return false;
    }
}

/// Hands the exception back instead; `except` is null after a success.
template <class Callback, class... Arguments>
bool Run(std::exception_ptr& except, Callback&& callback, Arguments&&... arguments) {
    try {
        std::invoke(callback, std::forward<Arguments>(arguments)...);
        except = nullptr;
    } catch (...) {
        except = std::current_exception();
    }
    return !except;
}

}  // namespace ERunner
}  // namespace Torvik
