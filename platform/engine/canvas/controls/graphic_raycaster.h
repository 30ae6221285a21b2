#pragma once

#include <vector>

#include "platform/engine/scene/node.h"

namespace Platform {

struct RaycastResult {
    Ref<Node> node;
    int sortingOrder = 0;
};

/// Beside a canvas: while it is enabled, that canvas's graphics take the pointer. A nested canvas needs its own.
class GraphicRaycaster final : public Behaviour {
public:
    /// Appends the graphics of its canvas at a screen point, topmost first. Works while it is disabled, too.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
};

}  // namespace Platform
