#include "framework/core/maths/math_helper.h"

#include <cmath>

namespace Torvik::MathHelper {

float AngleOfVector(Vector3 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

float AngleFrom2Position(Vector3 from, Vector3 to) {
    return AngleOfVector(to - from);
}

eMovingDir Angle2AnimDir(float angle) {
    if (angle > 150) return eMovingDir::kLeft;
    if (angle > 90) return eMovingDir::kUp_Left;
    if (angle > 30) return eMovingDir::kUp_Right;
    if (angle >= -45) return eMovingDir::kRight;
    if (angle >= -90) return eMovingDir::kDown_Right;
    if (angle >= -135) return eMovingDir::kDown_Left;
    return eMovingDir::kLeft;
}

}  // namespace Torvik::MathHelper
