#include "game/guide/panels/guide_anim_panel.h"

#include "framework/guide/script/guide_param.h"
#include "platform/engine/canvas/animated_element.h"

namespace Meridel::Game {

void GuideAnimPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

void GuideAnimPanel::OnParamUpdate() {
    // The next step may open it again while it is still fading from the last.
    const Ref<AnimatedElement> element = node().Get<AnimatedElement>();
    if (element && !element->isVisible()) element->Show();
}

Ref<Node> GuideAnimPanel::FindArgNode(const Args& args, std::size_t index) const {
    if (const FinderPtr finder = GuideParam::TryAsFinder(args[index])) return finder->FindNode(false);
    GuideParam::LogInvalid(uiName(), args.ToText());
    return nullptr;
}

}  // namespace Meridel::Game
