#pragma once

#include "framework/ui/manager/panel_types.h"

namespace Torvik {

/// Is told when each step of a transition has ended.
class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;

    /// The panel that plays the transition.
    virtual AbstractPanel& transitionPanel() = 0;
    virtual void OnTransitionPrepareFinish() = 0;
    virtual void OnTransitionInFinish() = 0;
    virtual void OnTransitionOutFinish() = 0;
};

/// The look of a change from one panel to the next. Each step ends by telling the handler.
class ITransitionAction {
public:
    virtual ~ITransitionAction() = default;

    /// Good until OnTransitionDestroy.
    virtual ITransitionHandler* transitionHandler() = 0;
    virtual void setTransitionHandler(ITransitionHandler* handler) = 0;
    /// Whether the next panel opens first, for both steps to play together.
    [[nodiscard]] virtual bool transitionSameTime() const = 0;

    virtual void PrepareTransition() = 0;
    /// Covers the panel that is being left, which may be null.
    virtual void TransitionIn(Ref<AbstractPanel> panel) = 0;
    /// Reveals the next panel, which may be null.
    virtual void TransitionOut(Ref<AbstractPanel> panel) = 0;
    virtual void OnTransitionDestroy() = 0;
    virtual void OnNextPanelReady() = 0;
};

}  // namespace Torvik
