#pragma once

#include "framework/ui/page/abstract_anim_panel.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// A panel that a guide command opens with its parameters, and that closes when it has faded.
class GuideAnimPanel : public AbstractAnimPanel {
protected:
    void OnPanelHideComplete() override;
    void OnParamUpdate() override;

    /// The node that the finder at `index` finds. Null if it finds none, and with a warning if it is no finder.
    [[nodiscard]] Ref<Node> FindArgNode(const Args& args, std::size_t index) const;
};

}  // namespace Meridel::Game
