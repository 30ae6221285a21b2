#pragma once

#include "platform/base/maths.h"

/// The picture that the game draws, in pixels. Screen points count from its lower left corner.
namespace Platform::Screen {

int width();
int height();
Vector2 size();

/// For the window, and for tests that have none.
void Resize(int width, int height);

}  // namespace Platform::Screen
