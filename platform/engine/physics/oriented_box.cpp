#include "platform/engine/physics/oriented_box.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

/// Half the length of the box's shadow on `axis`, in units of that axis.
float ReachAlong(const OrientedBox& box, Vector3 axis) {
    return glm::dot(glm::abs(axis * box.axes), box.halfSize);
}

}  // namespace

Bounds OrientedBox::bounds() const {
    const Vector3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
    const auto separates = [&](Vector3 axis) {
        return std::abs(glm::dot(other.center - center, axis)) > ReachAlong(*this, axis) + ReachAlong(other, axis);
    };
    // Two boxes are apart exactly when a face normal, or the normal to an edge of each, shows a gap.
    for (int i = 0; i < 3; ++i) {
        if (separates(axes[i]) || separates(other.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            const Vector3 normal = glm::cross(axes[i], other.axes[j]);
            const bool parallel = glm::dot(normal, normal) < 1e-8f;
            if (!parallel && separates(normal)) return false;
        }
    }
    return true;
}

std::optional<float> OrientedBox::Raycast(const Ray& ray) const {
    const Vector3 from = (ray.origin - center) * axes;
    const Vector3 along = ray.direction * axes;
    float enter = -1;
    float leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (along[i] == 0) {
            if (std::abs(from[i]) > halfSize[i]) return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(halfSize[i], along[i]);
        enter = std::max(enter, (-farFace - from[i]) / along[i]);
        leave = std::min(leave, (farFace - from[i]) / along[i]);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace Platform
