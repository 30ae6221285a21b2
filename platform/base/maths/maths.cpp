#include "platform/base/maths/maths.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

float ToDegreesInTurn(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below 0 must not come out as a full turn.
    constexpr float kNoise = 1e-4f;
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    const bool locked = cosX < 1e-4f;
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    return {ToDegreesInTurn(x), ToDegreesInTurn(y), ToDegreesInTurn(z)};
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Platform
