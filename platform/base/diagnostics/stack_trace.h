#pragma once

#include <string>
#include <vector>

namespace Platform {

struct StackFrame {
    /// Without its folder. Empty, and the line 0, where the program has no debug information.
    std::string file;
    /// With its scope, and without its parameters.
    std::string function;
    int line = 0;
};

/// Up to `count` frames of this thread, innermost first, from the caller on but for the first `skip`. Slow: the first
/// call on a thread reads the program's symbols.
std::vector<StackFrame> CaptureStack(int skip, int count);

}  // namespace Platform
