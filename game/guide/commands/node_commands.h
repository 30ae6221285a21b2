#pragma once

#include "framework/guide/commands/button_commands.h"
#include "framework/guide/commands/highlight_command.h"
#include "game/prelude.h"

namespace Meridel::Game {

using MyButtonHackCommand = ButtonHackCommand;

/// Lets through a release on its node, wherever the press began, which ends the step.
class MyButtonClickHackCommand final : public PointerRelayCommand {
    void Relay() override;
};

/// Hands every drag to its node, wherever it begins. Never ends the step.
class ButtonDragCommand final : public PointerRelayCommand {
    void Relay() override;
};

/// Every parameter is a finder. If a node is missing, no mask opens.
class HighlightUIsCommand final : public HighlightCommand {
public:
    void SetParam(const Args& param) override;
};

/// Ends the step as soon as its node is active. Once it has failed to find the node, it never does.
class FinishStepCommand final : public NodeCommand {
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> m_TargetNode;
    bool m_Finish = false;
};

/// Scrolls the view on its node. The second parameter is where to, from 0 at the bottom to 1 at the top.
class ScrollMoveCommand final : public NodeCommand {
public:
    void SetParam(const Args& param) override;

private:
    void OnStart() override;

    float m_Val = 0;
};

}  // namespace Meridel::Game
