#pragma once

#include "platform/base/maths/maths.h"

namespace Platform {

/// A key that types a character has that character's lower-case ASCII code.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab = 9, Return = 13,
    /// The phone's back key.
    Escape = 27,
    Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow, DownArrow, RightArrow, LeftArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

/// The keys and the primary pointer, which is the left mouse button or the first finger. The state holds for a whole
/// frame. A key or the pointer changes at most once a frame, so even the shortest tap is seen down, held and up.
namespace Input {

bool keyHeld(KeyCode key);
/// Whether it went down, or up, in this frame.
bool keyDown(KeyCode key);
bool keyUp(KeyCode key);

bool pointerHeld();
bool pointerDown();
bool pointerUp();
/// The pointer went up in this frame because the focus was lost: that is no click.
bool pointerCancelled();
/// In pixels from the lower left corner of the screen.
Vector2 pointerPosition();
/// 1 from the frame of a press to the frame of its release, else 0.
int touchCount();

/// A wish that is only remembered: no finger but the first is ever reported.
bool multiTouchEnabled();
void setMultiTouchEnabled(bool enabled);

// For the window and for tests. What is fed shows from the next frame on.

void FeedKey(KeyCode key, bool held);
void FeedPointerMove(Vector2 position);
void FeedPointerButton(Vector2 position, bool held);

/// For the engine: lets go of whatever is held, once that which was fed before has been seen.
void ReleaseAll();
/// For the engine: takes this frame's share of what was fed.
void BeginFrame();

}  // namespace Input
}  // namespace Platform
