#pragma once

#include "platform/engine/scene/node.h"

namespace Platform {

/// Positions are in screen pixels.
struct PointerEvent {
    Vector2 position{0};
    /// Since the last frame.
    Vector2 delta{0};
    Vector2 pressPosition{0};
    /// The node whose graphic was pressed.
    Ref<Node> pressed;
};

// A behaviour hears of the pointer by deriving from these as well. An event goes to the node that was hit, or else to
// the nearest one above it that has such a handler enabled.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// The press has ended, wherever the pointer is now, or has turned into a drag of another node.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The pointer was pressed and released on the node, and dragged nothing in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace Platform
