#pragma once

#include "platform/engine/window/window.h"

namespace Platform {

/// From now on SIGTERM, SIGINT, SIGHUP and SIGXCPU end the main loop in order, even one that has yet to begin. SIGHUP
/// stays ignored if the program was started so. A file that grows past the limit on its size fails its write.
void CatchQuitSignals();

/// Runs frames at the Application's rate, and none while the window is minimised, until something asks for the end.
void RunMainLoop(Window& window);

}  // namespace Platform
