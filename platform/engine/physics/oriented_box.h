#pragma once

#include <optional>

#include "platform/base/maths/geometry.h"

namespace Platform {

/// A box in world space that may be turned.
struct OrientedBox {
    Vector3 center{0};
    /// Its own x, y and z, each of length 1.
    glm::mat3 axes{1};
    Vector3 halfSize{0};

    /// The smallest unturned box around it.
    [[nodiscard]] Bounds bounds() const;
    /// Touching counts.
    [[nodiscard]] bool Overlaps(const OrientedBox& other) const;
    /// How far along the ray it is entered; none for a miss and for a ray that starts inside.
    [[nodiscard]] std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace Platform
