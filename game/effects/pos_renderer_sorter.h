#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/engine/render/renderer.h"

namespace Meridel::Game {

/// Draws what stands lower in front of what stands higher. Particles keep their own order.
class PosRendererSorter final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

    void Init();
    void CheckSortingOrder();

private:
    void GatherIfEmpty();

    /// Those of its subtree, unless the template names some.
    std::vector<Ref<Renderer>> m_Renders;
    int m_SortOrderBase = -3000;
    float m_OffsetY = 0;
    bool m_RunOnce = false;
    float m_Timer = 0;
    /// Seconds between two sorts.
    float m_DeltaCheckTime = 0.1f;
};

}  // namespace Meridel::Game
