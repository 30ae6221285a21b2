#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/core/run_local.h"

namespace Platform {

/// What the program asks of the loop that runs it.
struct Application {
    static Application& S() { return RunLocal<Application>(); }

    /// Asks for an orderly end after this frame.
    static void Quit() { S().quitRequested = true; }
    /// Ends the run after this frame for a fault that playing on would hide or make worse. Before play has begun the
    /// quit is not told to anyone and the data folder is left as it was; once it has, the quit is told as always, so
    /// that the progress is saved, since it is whole. The program ends with a failure and the first reason given,
    /// which names the file and the cause.
    static void Fail(std::string reason) {
        Application& wishes = S();
        if (!wishes.failure) wishes.failure = std::move(reason);
        wishes.quitRequested = true;
    }

    /// Says that the player's progress has loaded well, and that the start is through: the data folder is written from
    /// now on. Nothing once the run has failed.
    static void BeginPlay();

    /// The one line of a run that memory ran out for, whether play had begun or not.
    static constexpr std::string_view kNoMemory =
        "There is not enough memory to run the game: close other programs, and start again.";

    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    /// Frames a second; 0 or less leaves the choice to the loop.
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = kSystemSleep;
    bool quitRequested = false;
    bool hasBegunPlay = false;
    std::optional<std::string> failure;
};

}  // namespace Platform
