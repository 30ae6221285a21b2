#pragma once

#include "framework/core/prelude.h"
#include "platform/base/maths/maths.h"

namespace Torvik {

enum class eMovingDir { kNull, kUp, kDown, kLeft, kRight, kUp_Right, kUp_Left, kDown_Right, kDown_Left };

/// Angles are in degrees, from the x axis towards the y axis, up to 180 either way.
namespace MathHelper {

float AngleOfVector(Vector3 v);
float AngleFrom2Position(Vector3 from, Vector3 to);
/// Never straight up or down.
eMovingDir Angle2AnimDir(float angle);

}  // namespace MathHelper
}  // namespace Torvik
