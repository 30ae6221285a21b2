#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/maths/maths.h"

/// The primitives that models are made of, as flat-shaded triangles around the origin.
namespace Packer::Shapes {

using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;

/// Its front is the side that cross(b - a, c - a) points to.
using Triangle = std::array<Vector3, 3>;
using Triangles = std::vector<Triangle>;

struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
};

/// A number from -1 to 1 that depends on its arguments alone, so that the same source bakes the same mesh anywhere.
float Noise(int seed, Vector3 place);

Vector3 Normal(const Triangle& triangle);

/// `taper` scales the top face in x and z; `bevel` cuts off every edge.
Triangles Box(Vector3 size, float bevel, Vector2 taper);
/// Stands along y. A top radius of 0 makes a cone.
Triangles Cylinder(float radius, float topRadius, float height, int sides);
/// Detail 0 has 8 faces, 1 has 20 and 2 has 80. `rough` is the share of the radius by which corners move.
Triangles Ball(Vector3 size, int detail, float rough, int seed);
/// An outline in the x-y plane, convex or not, drawn out along z. Depth 0 gives only the face towards -z.
Triangles Prism(std::vector<Vector2> outline, float depth);
/// A faceted sheet in the x-y plane that faces -z. Its border stays straight, so that sheets join without gaps.
Triangles Rock(Vector2 size, int columns, int rows, float rough, int seed);
/// A bar of rectangular section through the poses of a closed loop, `offset` to their right and above them.
Triangles Sweep(std::span<const Pose> loop, Vector2 section, Vector2 offset);

/// Evenly spaced poses around a closed loop, about `spacing` apart.
std::vector<Pose> Resample(std::span<const Pose> loop, float spacing);

}  // namespace Packer::Shapes
