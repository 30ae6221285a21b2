#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/page/abstract_anim_panel.h"

namespace Testing {

/// What the probes of this run have heard, such as "Open" or "Args[1]".
struct ProbeTrace {
    static ProbeTrace& S() { return Platform::RunLocal<ProbeTrace>(); }
    static std::vector<std::string> Take() { return std::exchange(S().hooks, {}); }

    std::vector<std::string> hooks;
    /// Lets a test act from inside a hook.
    std::function<void(Torvik::AbstractPage&, const std::string& hook)> onHook;
};

/// A page or a panel that notes its hooks.
template <class Base>
class Probe : public Base {
protected:
    void OnUIInit() override { Note("Init"); }
    void OnOpen() override { Note("Open"); }
    void OnClose() override { Note("Close"); }
    void OnParamUpdate() override { Note("Params"); }

    void Note(const std::string& hook) {
        ProbeTrace::S().hooks.push_back(this->isRootPage() ? hook : "Page" + hook);
        if (ProbeTrace::S().onHook) ProbeTrace::S().onHook(*this, hook);
    }
};

using ProbePage = Probe<Torvik::AbstractPage>;

class ProbePanel final : public Probe<Torvik::AbstractPanel> {
public:
    static std::string PrepareDynamicResource(const Platform::Args&) { return "MaskPanel"; }

    void OnBecomeVisible() override { Note("Visible"); }
    void OnBecomeHide() override { Note("Hide"); }
    void OnTransitionFinish(bool) override { Note("Arrived"); }
    Torvik::BackKeyCodeResult OnBackKeyDown() override {
        Note("Back" + std::to_string(uiID()));
        return backKeyResult;
    }

    Torvik::BackKeyCodeResult backKeyResult = Torvik::BackKeyCodeResult::NONE;

private:
    void OnPanelOpen(const Platform::Args& args) override { Note("Args" + args.ToText()); }
};

/// Closes when it has faded, as dialogs do.
class ProbeDialog final : public Torvik::AbstractAnimPanel {
    void OnPanelHideComplete() override {
        AbstractAnimPanel::OnPanelHideComplete();
        CloseSelfPanel();
    }
};

}  // namespace Testing
