#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik::CustomExtensions {

/// Calls once after `delay` seconds of real time, on the next frame at the earliest, as a routine of `host`.
Ref<RunningRoutine> CallWithDelay(Behaviour& host, Action call, float delay);
/// Stops `stopRoutine` first, if it is still running.
Ref<RunningRoutine> CallWithDelay(Behaviour& host, Ref<RunningRoutine> stopRoutine, Action call, float delay);

}  // namespace Torvik::CustomExtensions
