/*
 * Turns this frame's pointer state into at most one of three signals. Input must have begun its
 * frame before Dispatch reads it. One gesture record lives on between calls, so the start
 * position, the camera and the UI flag stay as they were at the press.
 */
#include "platform/engine/input/touch_gestures.h"

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/camera.h"

namespace Platform {

void TouchGestures::AddCamera(Ref<Camera> camera, bool isUICamera) {
    std::erase_if(m_Cameras, [](const TouchCamera& each) { return !each.camera; });
    m_Cameras.push_back({camera, isUICamera});
}

Ref<Camera> TouchGestures::sceneCamera() const {
    for (const TouchCamera& each : m_Cameras) {
        if (each.camera && !each.isUICamera) return each.camera;
    }
    return nullptr;
}

void TouchGestures::Dispatch(bool pointerIsOverUI) {
    m_IsOverUI = pointerIsOverUI;
    if (Input::touchCount() == 0) return;

    const Vector2 position = Input::pointerPosition();
    if (Input::pointerDown()) {
        m_Gesture = {.position = position, .startPosition = position, .isOverUI = m_IsOverUI, .camera = sceneCamera()};
    } else {
        // The exchange stores the new position and yields the old one: from x 100 to 130 the delta
        // is 30.
        m_Gesture.deltaPosition = position - std::exchange(m_Gesture.position, position);
        m_Gesture.actionTime += Time::unscaledDeltaTime();
    }
    // Down is asked first, because the pointer also counts as held in the frame of its press.
    auto& signal = Input::pointerDown() ? onTouchStart : Input::pointerHeld() ? onTouchDown : onTouchUp;
    Guarded([&] { signal(m_Gesture); });
}

}  // namespace Platform
