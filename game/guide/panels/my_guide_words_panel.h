#pragma once

#include "game/guide/panels/guide_anim_panel.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// A bobbing tip that follows a node. Arguments: a flag that is the command's; the key of the text; and optionally a
/// finder of the node and an offset, "x|y|z", either of which may be "null".
class MyGuideWordsPanel final : public GuideAnimPanel {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// The world position of the node that it follows.
    [[nodiscard]] Vector3 GetTipPos() const { return m_Target->position(); }

private:
    void OnPanelOpen(const Args& args) override;
    void PlaceTip();

    Ref<Node> m_ObjGuide;
    Ref<Label> m_TxtTip;
    Ref<Node> m_Target;
    Vector3 m_OffsetPos{0};
    Vector3 m_OldPos{0};
    Vector3 m_MoveToPos{0, 15, 0};
};

}  // namespace Meridel::Game
