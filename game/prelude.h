#pragma once

#include "framework/core/prelude.h"

/// The game uses the names of the framework and the platform as its own.
namespace Meridel::Game {
using namespace Torvik;
}
