#pragma once

#include "platform/base/core/run_local.h"

namespace Platform {

/// What the program asks of the loop that runs it.
struct Application {
    static Application& S() { return RunLocal<Application>(); }

    /// Asks for an orderly end after this frame.
    static void Quit() { S().quitRequested = true; }

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    /// Frames a second; 0 or less leaves the choice to the loop.
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = kSystemSleep;
    bool quitRequested = false;
};

}  // namespace Platform
