#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/base/diagnostics/log_sink.h"

/// What the fuzz targets share. A target reads its input the way the program reads such bytes, catches what the
/// program's caller catches, and checks the promises that the reader makes about what it gives back.
namespace Fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The log would write a line to standard error for most inputs, which costs more than reading them.
inline void Quiet() {
    Platform::LogSink::SetEcho(false);
}

/// A broken promise, reported as a crash so that libFuzzer keeps the input.
inline void Check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

}  // namespace Fuzz
