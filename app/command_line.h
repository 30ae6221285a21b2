#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/maths/maths.h"

namespace Meridel {

struct Options {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<glm::ivec2> windowSize;
};

/// Nothing when the command line only asked for the help or the version, which has then been printed. Throws
/// std::runtime_error with one line for the player if it is wrong.
std::optional<Options> ReadCommandLine(int argc, char** argv);

}  // namespace Meridel
