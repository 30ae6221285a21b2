#pragma once

#include <vector>

#include "platform/base/core/run_local.h"
#include "platform/base/core/signals.h"
#include "platform/base/maths/maths.h"

namespace Platform {

class Camera;

struct Gesture {
    /// In screen pixels.
    Vector2 position{0};
    Vector2 startPosition{0};
    /// Since the last frame.
    Vector2 deltaPosition{0};
    /// Real seconds since the touch began.
    float actionTime = 0;
    /// Whether the touch began on an element of the user interface.
    bool isOverUI = false;
    /// The camera through which the touch looks into the scene; null when none was added.
    Ref<Camera> camera;
};

/// The primary pointer as events, for the scene behind the user interface.
class TouchGestures {
public:
    static TouchGestures& S() { return RunLocal<TouchGestures>(); }

    /// In the first frame of a touch, in each further frame that it is held, and at its end.
    Signal<const Gesture&> onTouchStart;
    Signal<const Gesture&> onTouchDown;
    Signal<const Gesture&> onTouchUp;

    /// The first scene camera that still exists is the gestures' camera.
    void AddCamera(Ref<Camera> camera, bool isUICamera = false);
    /// Whether there is a touch, and an element of the user interface under it.
    [[nodiscard]] bool IsOverUI() const { return m_IsOverUI; }

    /// For the engine: raises this frame's event.
    void Dispatch(bool pointerIsOverUI);

private:
    struct TouchCamera {
        Ref<Camera> camera;
        bool isUICamera;
    };

    [[nodiscard]] Ref<Camera> sceneCamera() const;

    std::vector<TouchCamera> m_Cameras;
    Gesture m_Gesture;
    bool m_IsOverUI = false;
};

}  // namespace Platform
