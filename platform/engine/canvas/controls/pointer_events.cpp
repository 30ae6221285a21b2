/*
 * Follows one press from frame to frame and tells the nodes concerned. Dispatch starts it with
 * Begin, feeds it through Move and closes it with End, keeping it in the run's State in between.
 * The nodes that hear of the release, the click and the drag are chosen once, at the press, so
 * later events reach them even when the pointer has left them. Send goes straight to a node's
 * handlers and leaves that state alone.
 */
#include "platform/engine/canvas/controls/pointer_events.h"

#include <algorithm>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/canvas/canvas_system.h"
#include "platform/engine/input/input.h"

namespace Platform::PointerEvents {
namespace {

/// In pixels: a finger that wanders less than this is still tapping.
constexpr float kDragThreshold = 10;

/// A press under way, and the nodes that will hear how it goes on.
struct Press {
    PointerEvent event;
    Ref<Node> upTarget;
    Ref<Node> clickTarget;
    Ref<Node> dragTarget;
    bool dragging = false;
};

struct State {
    bool enabled = true;
    std::optional<Press> press;
};

template <class Handler>
Handler* AsHandler(Behaviour& behaviour) {
    // The handler classes are not bases of Behaviour, so only a dynamic_cast can get from one to
    // the other.
    return behaviour.isActiveAndEnabled() ? dynamic_cast<Handler*>(&behaviour) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
    const auto handles = [](const auto& behaviour) { return AsHandler<Handler>(*behaviour) != nullptr; };
    while (node && std::ranges::none_of(node->behaviours(), handles)) node = node->parent();
    return node;
}

template <class Handler>
bool Call(const Ref<Node>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    bool handled = false;
    // A handler may change the node or its list of behaviours, so both the target and the size are
    // looked at again before each step.
    for (std::size_t i = 0; target && i < target->behaviours().size(); ++i) {
        Handler* handler = AsHandler<Handler>(*target->behaviours()[i]);
        if (!handler) continue;
        handled = true;
        Guarded([&] { (handler->*method)(event); });
    }
    return handled;
}

bool HasEnabledRaycaster(const CanvasSystem::Hit& hit) {
    const Ref<GraphicRaycaster> raycaster = hit.canvas->node().Get<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

Node* NodeUnderPointer() {
    const auto hits = CanvasSystem::S().Raycast(Input::pointerPosition());
    // A graphic whose canvas has no enabled raycaster is passed over, so the pointer reaches what
    // lies beneath it.
    const auto topmost = std::ranges::find_if(hits, HasEnabledRaycaster);
    return topmost == hits.end() ? nullptr : &topmost->graphic->node();
}

Press Begin() {
    Node* hit = NodeUnderPointer();
    const Vector2 position = Input::pointerPosition();
    const Press press{.event = {.position = position, .pressPosition = position, .pressed = hit},
                      .upTarget = NearestWith<PointerUpHandler>(hit),
                      .clickTarget = NearestWith<PointerClickHandler>(hit),
                      .dragTarget = NearestWith<DragHandler>(hit)};
    // Called after the other targets are settled, so whatever this handler does to the tree does
    // not change who was chosen.
    Call(NearestWith<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, press.event);
    return press;
}

void Move(Press& press) {
    PointerEvent& event = press.event;
    event.delta = Input::pointerPosition() - std::exchange(event.position, Input::pointerPosition());
    if (!press.dragTarget || event.delta == Vector2(0)) return;
    if (!press.dragging) {
        // Measured from where the press began, not from the last frame. Pressed at (100, 100), a
        // pointer at (106, 107) is about 9.2 pixels away and still taps; at (106, 108) it is 10
        // away and drags.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
        press.dragging = true;
        press.clickTarget = nullptr;
        // Another node, such as a button inside a scroll view, is let go as the drag begins.
        // Emptying upTarget keeps End from telling it twice.
        if (press.upTarget != press.dragTarget) {
            Call(std::exchange(press.upTarget, nullptr), &PointerUpHandler::OnPointerUp, event);
        }
        Call(press.dragTarget, &BeginDragHandler::OnBeginDrag, event);
    }
    Call(press.dragTarget, &DragHandler::OnDrag, event);
}

void End(const Press& press, bool mayClick) {
    // Decided before OnPointerUp runs, as that handler may move or hide the node. The nearest
    // click handlers are compared, not the graphics hit, so a release over another graphic of the
    // same button still clicks.
    const bool clicks =
        mayClick && press.clickTarget && press.clickTarget == NearestWith<PointerClickHandler>(NodeUnderPointer());
    Call(press.upTarget, &PointerUpHandler::OnPointerUp, press.event);
    if (clicks) Call(press.clickTarget, &PointerClickHandler::OnPointerClick, press.event);
    if (press.dragging) Call(press.dragTarget, &EndDragHandler::OnEndDrag, press.event);
}

}  // namespace

bool enabled() {
    return RunLocal<State>().enabled;
}

void setEnabled(bool enabled) {
    RunLocal<State>().enabled = enabled;
}

bool Send(Node& target, PointerEventType type, const PointerEvent& event) {
    switch (type) {
        case PointerEventType::Down: return Call(target, &PointerDownHandler::OnPointerDown, event);
        case PointerEventType::Up: return Call(target, &PointerUpHandler::OnPointerUp, event);
        case PointerEventType::Click: return Call(target, &PointerClickHandler::OnPointerClick, event);
        case PointerEventType::BeginDrag: return Call(target, &BeginDragHandler::OnBeginDrag, event);
        case PointerEventType::Drag: return Call(target, &DragHandler::OnDrag, event);
        case PointerEventType::EndDrag: return Call(target, &EndDragHandler::OnEndDrag, event);
    }
    return false;
}

void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    for (const CanvasSystem::Hit& hit : CanvasSystem::S().Raycast(screenPoint)) {
        if (HasEnabledRaycaster(hit)) results.push_back({hit.graphic->node(), hit.sortingOrder});
    }
}

bool IsPointerOverUI() {
    return NodeUnderPointer() != nullptr;
}

void Dispatch() {
    // Both names refer to the stored state itself, so a handler that turns events off during Begin
    // or Move takes effect at the next check below.
    auto& [isEnabled, press] = RunLocal<State>();
    if (isEnabled && Input::pointerDown()) press = Begin();
    if (!press) return;
    if (isEnabled) Move(*press);
    if (isEnabled && Input::pointerHeld()) return;
    // The press is taken out of the state before its last handlers run, so they find none under
    // way.
    End(*std::exchange(press, std::nullopt), isEnabled && !Input::pointerCancelled());
}

}  // namespace Platform::PointerEvents
