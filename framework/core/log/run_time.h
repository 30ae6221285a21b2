#pragma once

#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"

namespace Torvik::CustomExtensions {

/// Runs `run` and logs the milliseconds that it took, whatever the log's level.
void ProcessFuncRunTime(std::string_view tag, const Action& run);

}  // namespace Torvik::CustomExtensions
