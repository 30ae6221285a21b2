#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/core/factory.h"
#include "platform/base/core/run_local.h"
#include "platform/base/diagnostics/log_sink.h"

namespace Torvik::CustomExtensions {

/// The kinds of T that CreateHandler knows, by their full names.
template <class T>
Factory<T>& HandlerClasses() {
    return RunLocal<Factory<T>>();
}

/// Null for an empty name; also, with an error in the log, for an unknown one and when the constructor throws.
template <class T>
std::unique_ptr<T> CreateHandler(std::string_view className) {
    std::unique_ptr<T> handler;
    if (className.empty()) return handler;
    if (Guarded([&] { handler = HandlerClasses<T>().Create(className); }) && !handler) {
        LogSink::Write(LogType::Error, "Not Find Handler Class:" + std::string(className));
    }
    return handler;
}

}  // namespace Torvik::CustomExtensions
