/*
 * Feeds raw pointer, key and drag events and checks what game code sees of them frame by frame.
 * Fed events wait until a frame runs, so each check comes after RunFrames. The last test follows a
 * drag through TouchGestures to its listeners and to the camera it is reported for.
 */
#include "platform/engine/input/input.h"

#include "platform/engine/input/touch_gestures.h"
#include "platform/engine/render/camera.h"
#include "tests/support/fixtures/engine_test.h"

namespace Platform {
namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, TapsFedWithinOneFrameAreAllSeenWhereTheyHappened) {
    for (const float x : {10.f, 20.f}) {
        Input::FeedPointerButton({x, 0}, true);
        Input::FeedPointerButton({x + 1, 0}, false);
        Input::FeedPointerMove({99, 0});
    }
    std::string seen;
    // One button change is handed out per frame, so two taps take four frames. The move to 99
    // between the taps gets no frame of its own, and shows only once the buttons are used up.
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += Input::pointerDown() ? " down" : Input::pointerUp() ? " up" : " idle";
        seen += std::to_string(static_cast<int>(Input::pointerPosition().x));
    }
    EXPECT_EQ(seen, " down10 up11 down20 up21 idle99");
}

TEST_F(InputTest, AKeyGoesDownOnceAndIsReleasedWithTheFocus) {
    Input::FeedKey(KeyCode::Escape, true);
    RunFrames();
    EXPECT_TRUE(Input::keyDown(KeyCode::Escape));

    // A repeated press, as from a key that repeats, keeps the key held but is not a second press.
    Input::FeedKey(KeyCode::Escape, true);
    RunFrames();
    EXPECT_FALSE(Input::keyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::keyHeld(KeyCode::Escape));

    // No release is fed: losing the focus alone must raise keyUp in the next frame.
    engine().SetFocused(false);
    RunFrames();
    EXPECT_TRUE(Input::keyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::keyHeld(KeyCode::Escape));
}

TEST_F(InputTest, ATouchStartsIsHeldAndEndsThroughTheSceneCamera) {
    TouchGestures& gestures = TouchGestures::S();
    Camera& scene = Node::Create("Scene").Add<Camera>();
    gestures.AddCamera(Node::Create("UI").Add<Camera>(), true);
    gestures.AddCamera(scene);
    std::string seen;
    Gesture last;
    gestures.onTouchStart.Add([&](const Gesture&) { seen += 'S'; });
    gestures.onTouchDown.Add([&](const Gesture&) { seen += 'd'; });
    gestures.onTouchUp.Add([&](const Gesture& gesture) {
        seen += 'U';
        last = gesture;
    });

    Drag({0, 0}, {40, 0}, 4);
    RunFrames(3);

    EXPECT_EQ(seen, "SdddU");
    // The drag covers 40 in 4 steps, so the release reports the last step of 10, not the whole
    // way.
    EXPECT_EQ(last.deltaPosition, Vector2(10, 0));
    EXPECT_EQ(last.camera, &scene);
}

}  // namespace
}  // namespace Platform
