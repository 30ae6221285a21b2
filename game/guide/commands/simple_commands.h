#pragma once

#include "framework/guide/commands/simple_commands.h"
#include "game/prelude.h"
#include "platform/engine/input/touch_gestures.h"

namespace Meridel::Game {

/// A delay that also runs while the game is paused.
struct WaitCommand final : DelayCommand {
    WaitCommand() : DelayCommand(Seconds::Real) {}
};

/// Ends the step at the next touch, wherever it is.
class ScreenTouchCommand final : public AbstractGuideCommand {
    void OnStart() override { TouchGestures::S().onTouchStart.Add({this, &ScreenTouchCommand::OnTouchStart}); }
    void OnFinish(bool) override { TouchGestures::S().onTouchStart.Remove({this, &ScreenTouchCommand::OnTouchStart}); }
    void OnTouchStart(const Gesture&) { FinishStep(); }
};

// These two do nothing.
using FinishGuideStageCommand = AbstractGuideCommand;
using FasterBoxCommand = AbstractGuideCommand;

}  // namespace Meridel::Game
