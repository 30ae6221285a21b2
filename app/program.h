#pragma once

#include <string_view>

#include "platform/engine/engine.h"

namespace Meridel {

/// The whole program, from the command line to the exit status. The command line chooses the data folder of `setup`.
int Main(int argc, char** argv, Platform::EngineSetup setup, std::string_view firstScene = "Boots");

}  // namespace Meridel
