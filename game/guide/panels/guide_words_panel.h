#pragma once

#include "game/guide/panels/guide_anim_panel.h"
#include "platform/engine/canvas/controls/button.h"

namespace Meridel::Game {

/// Words, and a hand that shows a tap or a swipe. Arguments, each but the first optional: a flag that is the command's;
/// the key of the text; a finder of the node that the words stand on; their offset, "x|y|z"; a finder of the node
/// that the hand points at; and one of the node that it keeps gliding to.
class GuideWordsPanel final : public GuideAnimPanel {
public:
    void Describe(Fields& fields) override;

private:
    void OnPanelOpen(const Args& args) override;
    void ShowWords(const Args& args);
    void ShowHand(const Args& args);

    Ref<Node> m_ObjGuide;
    Ref<Node> m_ImgGuideHand;
};

/// Words with a button that confirms them.
class GuideWordItem final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("buttonOk", buttonOk); }
    void OnShow() {}

    Ref<Button> buttonOk;
};

}  // namespace Meridel::Game
