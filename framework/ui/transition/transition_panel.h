#pragma once

#include "framework/res/res_loader.h"
#include "framework/ui/transition/transition_helper.h"

namespace Torvik {

/// Plays the transition of the TransitionHelper::OpenParam that it is opened with, and closes. It is also the
/// transition that plays when none is given, in which every step ends at once.
class TransitionPanel : public AbstractPanel, public ITransitionHandler, public ITransitionAction {
public:
    AbstractPanel& transitionPanel() override { return *this; }
    void OnTransitionPrepareFinish() override;
    void OnTransitionInFinish() override;
    void OnTransitionOutFinish() override;

    ITransitionHandler* transitionHandler() override { return this; }
    void setTransitionHandler(ITransitionHandler*) override {}
    [[nodiscard]] bool transitionSameTime() const override { return false; }
    void PrepareTransition() override { OnTransitionPrepareFinish(); }
    void TransitionIn(Ref<AbstractPanel>) override { OnTransitionInFinish(); }
    void TransitionOut(Ref<AbstractPanel>) override { OnTransitionOutFinish(); }
    void OnTransitionDestroy() override {}
    void OnNextPanelReady() override {}

protected:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;

private:
    ITransitionAction& action() { return m_OpenParam.action() ? *m_OpenParam.action() : *this; }
    void LoadNextPanelRes();
    void OnNextPanelResLoadFinish();
    void OnNextPanelOpen(Ref<AbstractPanel> panel);

    /// Kept after closing: a step that ends the transition returns into the steps before it.
    TransitionHelper::OpenParam m_OpenParam;
    Pooled<ResLoader> m_NextPanelResLoader;
    Ref<AbstractPanel> m_NextPanel;
};

}  // namespace Torvik
