#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/ui/page/abstract_panel.h"

namespace Torvik {

/// A panel that comes and goes with the animation of the AnimatedElement on its root, which bears its uiName.
/// Overrides call the base, and usually close the panel from OnPanelHideComplete.
class AbstractAnimPanel : public AbstractPanel {
public:
    /// Only plays the animation.
    void HideSelfWithAnim();

    /// Shows the hidden elements of that name inside the panel. Each of them calls `callOnComplete` when it has come
    /// in, so two elements of one name call it twice. It replaces the callback of an earlier call for that name, unless
    /// none of them is hidden: then nothing happens at all.
    void ShowSubElements(std::string_view elementName, const Action& callOnComplete = {});
    void HideSubElements(std::string_view elementName, const Action& callOnComplete = {});

protected:
    virtual void OnPanelShowBegin() { Announce(" show in", m_OnShowBeginListener); }
    virtual void OnPanelShowComplete() { Announce(" end in", m_OnShowCompletedListener); }
    virtual void OnPanelHideBegin() { Announce(" show out", m_OnHideBeginListener); }
    virtual void OnPanelHideComplete() { Announce(" end out", m_OnHideCompletedListener); }

    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;

    /// Each is called once, by its hook, and dropped.
    Action m_OnShowBeginListener;
    Action m_OnHideBeginListener;
    Action m_OnShowCompletedListener;
    Action m_OnHideCompletedListener;

private:
    using Calls = std::map<std::string, Action, std::less<>>;

    void Announce(std::string_view step, Action& listener);
    void HookOwnElement(bool hook);
    bool PrepareSubElements(std::string_view elementName, bool show, const Action& callOnComplete);

    Calls m_ShowSubElementCalls;
    Calls m_HideSubElementCalls;
};

}  // namespace Torvik
