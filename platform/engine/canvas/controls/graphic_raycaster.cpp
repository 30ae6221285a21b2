/*
 * Narrows the canvas system's hits at a screen point to those whose nearest canvas sits on the
 * raycaster's own node.
 */
#include "platform/engine/canvas/controls/graphic_raycaster.h"

#include "platform/engine/canvas/canvas_system.h"

namespace Platform {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    for (const CanvasSystem::Hit& hit : CanvasSystem::S().Raycast(screenPoint)) {
        if (&hit.canvas->node() == &node()) results.push_back({hit.graphic->node(), hit.sortingOrder});
    }
}

}  // namespace Platform
