#include "framework/ui/page/abstract_anim_panel.h"

#include "framework/core/log/log.h"
#include "platform/engine/canvas/animated_element.h"

namespace Torvik {

void AbstractAnimPanel::OnUIInit() {
    HookOwnElement(true);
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

/// Whether any element has to change. Those of one name play together, so the first reports for them all.
bool AbstractAnimPanel::PrepareSubElements(std::string_view elementName, bool show, const Action& callOnComplete) {
    if (elementName == uiName()) return false;
    std::vector<Ref<AnimatedElement>> elements = node().GetAllInChildren<AnimatedElement>();
    std::erase_if(elements,
                  [&](const auto& each) { return &each->node() == &node() || each->elementName() != elementName; });
    const auto first = std::ranges::find_if(elements, [show](const auto& each) { return each->isVisible() != show; });
    if (first == elements.end()) return false;

    const auto finish = show ? &AnimatedElement::onInAnimationsFinish : &AnimatedElement::onOutAnimationsFinish;
    Action& stored = (show ? m_ShowSubElementCalls : m_HideSubElementCalls)[std::string(elementName)];
    for (const Ref<AnimatedElement>& element : elements) ((*element).*finish).Remove(stored);
    stored = callOnComplete;
    ((**first).*finish).Add(stored);
    return true;
}

}  // namespace Torvik
