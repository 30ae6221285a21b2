#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/prelude.h"
#include "platform/base/core/factory.h"
#include "platform/base/diagnostics/log_sink.h"

namespace Torvik {

/// What HandlerClasses gives for a class of no kind that the program makes by full name.
struct NoHandlerClasses {};

/// The classes that CreateHandler may make as a `const T*` points to. Each kind of class that the program makes by
/// full name overloads this for its base, beside the base's declaration, with the list that the program keeps of it;
/// the overload of the nearest base wins.
inline NoHandlerClasses HandlerClasses(const void* /*kind*/) {
    return {};
}

}  // namespace Torvik

namespace Torvik::CustomExtensions {

/// A new instance of the class that the program lists under that full name, when it is a T. Null for an empty name,
/// and for a class that is no T; with an error in the log also for an unknown name and when the constructor throws.
template <class T>
std::unique_ptr<T> CreateHandler(std::string_view className) {
    static_assert(std::has_virtual_destructor_v<T>, "A handler is owned through its base");
    if (className.empty()) return nullptr;
    constexpr const T* kKind = nullptr;
    if constexpr (!std::is_same_v<decltype(HandlerClasses(kKind)), NoHandlerClasses>) {
        const auto& classes = HandlerClasses(kKind);
        std::unique_ptr<T> handler;
        bool listed = true;
        const bool made = Guarded([&] {
            auto instance = classes.Create(className);
            listed = instance != nullptr;
            if (auto* wanted = dynamic_cast<T*>(instance.get())) {
                instance.release();
                handler.reset(wanted);
            }
        });
        if (!made || listed) return handler;
    }
    LogSink::Write(LogType::Error, "Not Find Handler Class:" + std::string(className));
    return nullptr;
}

}  // namespace Torvik::CustomExtensions
