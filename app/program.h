#pragma once

#include "platform/engine/engine.h"

namespace Meridel {

/// The whole program, from the command line to the exit status. The command line chooses the data folder of `setup`.
int Main(int argc, char** argv, Platform::EngineSetup setup);

}  // namespace Meridel
