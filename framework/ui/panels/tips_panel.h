#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "framework/ui/panels/tips_behaviour.h"

namespace Torvik {

/// Closes the popup panel beside it at a tap outside.
class TipsPanel final : public TipsBehaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    /// Is called in place of the closing.
    void SetOnClickEmptyListener(Action listener) { m_Listener = std::move(listener); }

protected:
    void OnClickEmptyArea() override;

private:
    void OnViewEvent(int key, const Args& args);
    void OnPanelUpdate();
    [[nodiscard]] bool TakesTap() const;

    Ref<AbstractPanel> m_Panel;
    bool m_CheckOnlyTop = true;
    bool m_UseAnimHide = false;

    Action m_Listener;
    int m_PanelEventFrame = 0;
    EventRegisterHelper m_ViewEvents;
    EventRegisterHelper m_GlobalEvents;
};

}  // namespace Torvik
