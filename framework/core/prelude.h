#pragma once

namespace Platform {}

/// The framework uses the platform's names as its own.
namespace Torvik {
using namespace Platform;
}
