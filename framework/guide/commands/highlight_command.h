#pragma once

#include <optional>
#include <vector>

#include "framework/guide/script/abstract_guide_command.h"
#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/controls/graphic_raycaster.h"

namespace Torvik {

/// Opens the HighlightMaskPanel over everything, and keeps its nodes just above that. Never ends the step.
class HighlightCommand : public AbstractGuideCommand {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }

protected:
    std::vector<FinderPtr> m_Finders;
    /// Off leaves the mask open for the next step.
    bool m_NeedClose = true;

private:
    /// What it takes to put a node back.
    struct RaisedNode {
        Ref<Canvas> canvas;
        /// None for a canvas that the command has added.
        std::optional<int> preSortingOrder;
        Ref<GraphicRaycaster> addedRaycaster;
    };

    void OnStart() final;
    void OnFinish(bool forceClean) final;

    void Hold(Node& node);
    void OnSortingOrderUpdate(int panelOrder);
    void Raise() const;

    std::vector<RaisedNode> m_Raised;
    /// None until the mask has reported in this run.
    std::optional<int> m_PanelOrder;
};

/// Parameters: a finder, and whether the mask closes with the step, as it does by default.
class HighlightUICommand final : public HighlightCommand {
public:
    void SetParam(const Args& param) override;
};

}  // namespace Torvik
