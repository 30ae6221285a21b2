#pragma once

#include <span>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/rect_transform.h"

namespace Torvik {

class RectTransformModify final : public CanvasBehaviour {
public:
    /// Lays its rectangle over the opposite corners 0 and 2. Fewer than four points change nothing.
    void SetLocatingPoints(std::span<const Vector3> points, Vector2 sizeOffset = {}, Vector2 positionOffset = {}) {
        if (points.size() < 4) return;
        const Vector2 from = points[0];
        const Vector2 to = points[2];
        rectTransform().setSizeDelta(sizeOffset + glm::abs(to - from));
        node().setLocalPosition({positionOffset + (from + to) / 2.f, 0});
    }
};

}  // namespace Torvik
