#pragma once

#include <vector>

#include "framework/ui/page/abstract_panel.h"

namespace Torvik {

/// A stack of panels of which only the top one shows.
class PanelChain {
public:
    /// With a `masterPanel`, the panel opens as its dependent.
    void Open(EnumValue uiID, Ref<AbstractPanel> masterPanel = nullptr, const Args& args = {});
    /// Shows the one below again.
    void CloseTopPanel();
    void CloseRootPanel();

    [[nodiscard]] Ref<AbstractPanel> rootPanel() const { return m_RootPanel; }
    void setRootPanel(Ref<AbstractPanel> panel) { m_RootPanel = panel; }
    [[nodiscard]] int panelCount() const { return static_cast<int>(m_Stack.size()); }

private:
    class OpenAction {
    public:
        OpenAction(int uiID, Ref<AbstractPanel> masterPanel) : m_MasterPanel(masterPanel), m_UIID(uiID) {}

        void SetParam(const Args& args) { m_Args = args; }
        void Show();
        void Hide();
        void Close() const;
        void OnPanelOpen(Ref<AbstractPanel> panel) { m_Panel = panel; }

    private:
        Ref<AbstractPanel> m_Panel;
        Ref<AbstractPanel> m_MasterPanel;
        int m_UIID;
        Args m_Args;
    };

    std::vector<OpenAction> m_Stack;
    Ref<AbstractPanel> m_RootPanel;
};

}  // namespace Torvik
