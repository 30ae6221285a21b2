#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// A hand at a point. Arguments: whether the point is one of the scene and not of the interface; the point; a local
/// offset; and optionally a node to follow from then on, and a world offset from that.
class SimpleGuideHandPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override;
    void PlaceHand(bool isInScene, Vector3 point, Vector3 offset);

    Ref<Node> m_TrsGuide;
    Ref<Node> m_TrsFollow;
    Vector3 m_WorldOffset{0};
};

}  // namespace Meridel::Game
