/*
 * Walks the calling thread's stack and turns each return address into a file name, a function name
 * and a line.
 */
#include "platform/base/diagnostics/stack_trace.h"

#include <filesystem>

#include <boost/stacktrace.hpp>

namespace Platform {
namespace {

// Scans from the back for the parenthesis that matches the last closing one, so "operator()(int)"
// becomes "operator()". A name without parentheses comes back whole.
std::string WithoutParameters(const std::string& signature) {
    int depth = 0;
    for (std::size_t i = signature.size(); i-- > 0;) {
        if (signature[i] == ')') ++depth;
        if (signature[i] == '(' && --depth == 0) return signature.substr(0, i);
    }
    return signature;
}

}  // namespace

// Inlining would remove this function's own frame, and the extra 1 added to `skip` would then drop
// the caller instead.
[[gnu::noinline]] std::vector<StackFrame> CaptureStack(int skip, int count) {
    std::vector<StackFrame> frames;
    for (const boost::stacktrace::frame& frame : boost::stacktrace::stacktrace(skip + 1, count)) {
        // A return address lies after its call, and may belong to the next line.
        const boost::stacktrace::frame call(static_cast<const char*>(frame.address()) - 1);
        frames.push_back({.file = std::filesystem::path(call.source_file()).filename(),
                          .function = WithoutParameters(call.name()),
                          .line = static_cast<int>(call.source_line())});
    }
    return frames;
}

}  // namespace Platform
