#pragma once

#include <memory>

#include "framework/ui/page/abstract_panel.h"
#include "framework/ui/transition/transition_action.h"

namespace Torvik {

///     TransitionHelper::CreateBuilder().SetPrePanel(this).SetNeedClosePrePanel(true).SetNextPanelUIID(id).Open();
class TransitionHelper {
public:
    /// Describes a transition, and is the open argument of any TransitionPanel.
    class OpenParam {
    public:
        OpenParam& SetPrePanel(Ref<AbstractPanel> panel);
        OpenParam& SetNextPanelUIID(EnumValue uiID);
        OpenParam& SetNeedClosePrePanel(bool needClose);
        /// The arguments of the next panel.
        OpenParam& SetOpenParam(Args args);
        /// Without one, the transition panel plays its own.
        OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action);

        [[nodiscard]] Ref<AbstractPanel> prePanel() const { return m_PrePanel; }
        /// -1 for none.
        [[nodiscard]] int nextPanelUIID() const { return m_NextPanelUIID; }
        [[nodiscard]] bool needClosePrePanel() const { return m_NeedClosePrePanel; }
        [[nodiscard]] const Args& args() const { return m_Args; }
        [[nodiscard]] const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }

        /// Plays it on EngineUI::TransitionPanel.
        void Open() const;

    private:
        Ref<AbstractPanel> m_PrePanel;
        int m_NextPanelUIID = -1;
        bool m_NeedClosePrePanel = false;
        Args m_Args;
        std::shared_ptr<ITransitionAction> m_Action;
    };

    static OpenParam CreateBuilder() { return {}; }
};

}  // namespace Torvik
