#pragma once

#include <span>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/controls/graphic_raycaster.h"

namespace Torvik {

/// Notices a tap that begins and ends outside its own subtree and the other allowed ones.
class TipsBehaviour : public Behaviour {
public:
    void Awake() override;
    void Update() override;

    /// With `findRaycaster`, also tests against the raycaster on or above that node.
    void AddWhiteObject(Ref<Node> allowed, bool findRaycaster = true);
    void AddGraphicRaycaster(Ref<GraphicRaycaster> raycaster);
    void AddGraphicRaycaster(std::span<const Ref<GraphicRaycaster>> raycasters);

protected:
    virtual void OnClickEmptyArea() {}

private:
    bool IsPointerOnEmptyArea();

    std::vector<Ref<GraphicRaycaster>> m_GraphicRayCasterList;
    std::vector<Ref<Node>> m_WhiteObjectList;
    bool m_HasDown = false;
    /// Kept for its memory.
    std::vector<RaycastResult> m_Result;
};

}  // namespace Torvik
