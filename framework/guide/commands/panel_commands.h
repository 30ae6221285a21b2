#pragma once

#include "framework/guide/script/abstract_guide_command.h"
#include "framework/ui/manager/panel_types.h"

namespace Torvik {

/// Points the hand at a node. Parameters: a finder; whether the hand goes with the step, as it does by default; and
/// an offset, "x|y|z". Only OnWorldHandBeClick makes it end the step.
class GuideHandCommand final : public NodeCommand {
public:
    void SetParam(const Args& param) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    bool m_NeedClose = true;
    Vector3 m_Offset{0};
};

/// Opens a panel and ends the step at once. Parameters: the full name of an enum of panels, and the name of a member.
class OpenPanelCommand : public AbstractGuideCommand {
public:
    explicit OpenPanelCommand(PanelType layer = PanelType::Auto) : m_Layer(layer) {}

    [[nodiscard]] std::size_t requiredParamCount() const override { return 2; }
    void SetParam(const Args& param) override;

private:
    void OnStart() override;

    PanelType m_Layer;
    int m_UIID = -1;
};

struct OpenTopPanelCommand final : OpenPanelCommand {
    OpenTopPanelCommand() : OpenPanelCommand(PanelType::Top) {}
};

/// Takes input from every panel until another command ends the step. There is one such block for all commands, and the
/// first to finish lifts it.
class EventPauseCommand final : public AbstractGuideCommand {
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

}  // namespace Torvik
