#pragma once

#include "platform/base/maths/maths.h"

/// The picture that the game draws, in pixels. Screen points count from its lower left corner.
namespace Platform::Screen {

int width();
int height();
Vector2 size();
/// Dots per inch of a phone that the picture fills.
float dpi();

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// How the application wishes to be turned. A window only remembers it.
struct Rotation {
    Orientation orientation = Orientation::Portrait;
    // What AutoRotation may turn to.
    bool toPortrait = true;
    bool toPortraitUpsideDown = true;
    bool toLandscapeLeft = true;
    bool toLandscapeRight = true;
};
Rotation& rotation();

/// For the window, and for tests that have none.
void Resize(int width, int height);

}  // namespace Platform::Screen
