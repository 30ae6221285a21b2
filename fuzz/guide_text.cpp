#include <optional>
#include <string>

#include "framework/guide/guide_mgr.h"
#include "framework/guide/script/guide_config_param_process.h"
#include "fuzz/fuzz_support.h"

// The texts of a guide table's row, with the framework's own classes to name: the input's first line is the common
// list, if there is a line break, and the rest the triggers and the commands. A refused entry takes its place.

namespace {

using namespace Torvik;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Fuzz::Quiet();
    GuideMgr::S();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = Fuzz::Bytes(data, size);
    std::optional<std::string> common;
    if (const std::size_t end = text.find('\n'); end != std::string_view::npos) {
        common = std::string(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    (void)GuideConfigParamProcess::LoadTriggers(text, common);
    (void)GuideConfigParamProcess::LoadCommands(text, common);
    return 0;
}
