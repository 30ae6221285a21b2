/*
 * Holds boxes that can be widened to take in points or carried through a matrix, and rays that
 * give the point at a distance.
 */
#pragma once

#include "platform/base/maths/maths.h"

namespace Platform {

/// A box along the axes.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};

    [[nodiscard]] Vector3 center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vector3 size() const { return max - min; }
    [[nodiscard]] Vector3 extents() const { return size() * 0.5f; }

    // Only ever widens the box, so a default one keeps the origin it starts with.
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest box around this one after `transform`.
    [[nodiscard]] Bounds Transformed(const Matrix4& transform) const {
        const Vector3 middle = transform * Vector4(center(), 1);
        const Vector3 half = extents();
        // Taking absolute values makes each axis push outwards whatever its sign, which covers all
        // eight corners: half extents of (1, 1, 1) turned 45 degrees about y reach about (1.41, 1,
        // 1.41).
        const Vector3 reach =
            glm::abs(transform[0]) * half.x + glm::abs(transform[1]) * half.y + glm::abs(transform[2]) * half.z;
        return {middle - reach, middle + reach};
    }
};

struct Ray {
    Vector3 origin{0};
    /// Of length 1.
    Vector3 direction{0, 0, 1};

    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
