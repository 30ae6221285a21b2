/*
 * Ties a panel's life to the animations of the elements beneath it. OnUIInit hooks the root's
 * element and sets them all to start hidden, OnOpen then shows the root's by the panel's name, and
 * its signals come back through the OnPanel hooks to the one-time listeners. Inner elements are
 * played by name, after PrepareSubElements has moved the completion callback onto those that will
 * change.
 */
#include "framework/ui/page/abstract_anim_panel.h"

#include "framework/core/log/log.h"
#include "platform/engine/canvas/animated_element.h"

namespace Torvik {

void AbstractAnimPanel::OnUIInit() {
    HookOwnElement(true);
    // The root's own element is among these, so the panel stays hidden until OnOpen.
    for (const Ref<AnimatedElement>& element : node().GetAllInChildren<AnimatedElement>()) {
        element->setStartHidden(true);
        element->setAnimateAtStart(false);
        element->Initialize();
    }
}

void AbstractAnimPanel::OnOpen() {
    AnimatedElement::ShowByName(uiName());
}

void AbstractAnimPanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    HookOwnElement(false);
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

void AbstractAnimPanel::HookOwnElement(bool hook) {
    const Ref<AnimatedElement> element = node().Get<AnimatedElement>();
    if (!element) return;
    const auto apply = [&](Signal<>& signal, void (AbstractAnimPanel::*method)()) {
        hook ? signal.Add({this, method}) : signal.Remove({this, method});
    };
    apply(element->onInAnimationsStart, &AbstractAnimPanel::OnPanelShowBegin);
    apply(element->onInAnimationsFinish, &AbstractAnimPanel::OnPanelShowComplete);
    apply(element->onOutAnimationsStart, &AbstractAnimPanel::OnPanelHideBegin);
    apply(element->onOutAnimationsFinish, &AbstractAnimPanel::OnPanelHideComplete);
}

void AbstractAnimPanel::Announce(std::string_view step, Action& listener) {
    Log::i("{0}{1}", uiName(), step);
    // The member is emptied before the call, so a listener may set its own successor without
    // losing it.
    std::exchange(listener, nullptr)();
}

void AbstractAnimPanel::HideSelfWithAnim() {
    AnimatedElement::HideByName(uiName());
}

void AbstractAnimPanel::ShowSubElements(std::string_view elementName, const Action& callOnComplete) {
    if (PrepareSubElements(elementName, true, callOnComplete)) AnimatedElement::ShowByName(elementName);
}

void AbstractAnimPanel::HideSubElements(std::string_view elementName, const Action& callOnComplete) {
    if (PrepareSubElements(elementName, false, callOnComplete)) AnimatedElement::HideByName(elementName);
}

/// Whether any element has to change. Each of those that change calls `callOnComplete` as it finishes.
bool AbstractAnimPanel::PrepareSubElements(std::string_view elementName, bool show, const Action& callOnComplete) {
    // The panel's own name is refused, since playing it would show or hide the whole panel.
    if (elementName == uiName()) return false;
    std::vector<Ref<AnimatedElement>> named = node().GetAllInChildren<AnimatedElement>();
    std::erase_if(named,
                  [&](const auto& each) { return &each->node() == &node() || each->elementName() != elementName; });
    std::vector<Ref<AnimatedElement>> changing = named;
    // Those already in the wanted state drop out: showing two elements of which one is visible
    // calls back once.
    std::erase_if(changing, [show](const auto& each) { return each->isVisible() == show; });
    if (changing.empty()) return false;

    const auto finish = show ? &AnimatedElement::onInAnimationsFinish : &AnimatedElement::onOutAnimationsFinish;
    Action& stored = (show ? m_ShowSubElementCalls : m_HideSubElementCalls)[std::string(elementName)];
    // An earlier call's callback may sit on any of them, whether it changes now or not.
    for (const Ref<AnimatedElement>& element : named) ((*element).*finish).Remove(stored);
    // Overwritten only after the removal above, which needs the old callback to find it in the
    // signals.
    stored = callOnComplete;
    if (stored) {
        for (const Ref<AnimatedElement>& element : changing) ((*element).*finish).Add(stored);
    }
    return true;
}

}  // namespace Torvik
