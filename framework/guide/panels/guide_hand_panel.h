#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/controls/button.h"

namespace Torvik {

/// A hand that bobs on a node and follows it. Arguments: the node, and an offset. Without any, it points below the
/// middle of the screen, and its button sends OnWorldHandBeClick.
class GuideHandPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// The world position of what it points at.
    [[nodiscard]] Vector3 GetHandPos() const { return m_Target->position(); }

private:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnButtonClick();
    void PlaceHand();

    Ref<Node> m_HandImage;
    Vector3 m_OffsetPos{0};
    Vector3 m_MoveToPos{0, 15, 0};
    Vector2 m_OldPos{0};
    Ref<Node> m_Target;
    Ref<Button> m_Button;
};

}  // namespace Torvik
