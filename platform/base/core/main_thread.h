#pragma once

#include "platform/base/core/delegate.h"

/// The one way from any thread into the game.
namespace Platform::MainThread {

/// Queues `work` for the start of a later frame. Work runs in the order it was posted.
void Post(Action work);
/// Runs what was posted before this call; an exception from one item is logged and the others still run.
void RunPosted();
/// Forgets what has not run yet.
void DropPosted();

}  // namespace Platform::MainThread
