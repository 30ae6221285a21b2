#pragma once

#include <vector>

#include "platform/engine/canvas/controls/graphic_raycaster.h"
#include "platform/engine/canvas/controls/pointer_handlers.h"

namespace Platform {

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

/// Turns the primary pointer into calls of the handlers on the nodes under it.
namespace PointerEvents {

/// While this is off no handler hears of the pointer, and a press that was under way is let go without a click.
bool enabled();
void setEnabled(bool enabled);

/// Calls the enabled handlers on that very node, wherever the pointer is. False when it has none.
bool Send(Node& target, PointerEventType type, const PointerEvent& event = {});

/// Appends what the enabled raycasters find at a screen point, topmost first.
void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
/// Whether the pointer is on a graphic that takes it.
bool IsPointerOverUI();

/// For the engine: delivers this frame's events.
void Dispatch();

}  // namespace PointerEvents
}  // namespace Platform
