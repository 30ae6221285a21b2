#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/canvas/rect_transform.h"

namespace Torvik {

/// Clips the particle effects of its subtree to its rectangle.
class EffectMask final : public CanvasBehaviour {
public:
    void Update() override;

    /// The last clip rectangle, in the root canvas's units.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

}  // namespace Torvik
