/*
 * Builds the primitives as lists of separate triangles whose corner order tells the front. Box,
 * Cylinder and the octahedron only place rings of points, which Loft joins with bands and closes
 * at both ends; Prism and Sweep use the bands without Loft's caps. AddTriangle drops triangles
 * without area, so callers may let points or whole rings coincide instead of treating those cases
 * apart. Irregular shapes draw on Noise at a corner's place, so that neighbouring faces agree on
 * where a shared corner goes.
 */
#include "tools/packer/model/shapes.h"

#include <algorithm>
#include <cmath>

namespace Packer::Shapes {
namespace {

using Ring = std::vector<Vector3>;

void AddTriangle(Triangles& out, Vector3 a, Vector3 b, Vector3 c) {
    // The length of the cross product is twice the area. A triangle without area has no direction
    // for Normal to return.
    if (glm::length(glm::cross(b - a, c - a)) > 1e-7f) out.push_back({a, b, c});
}

/// Joins two rings of equal length with a band of quads.
void AddBand(Triangles& out, const Ring& lower, const Ring& upper) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // Wraps round, so the last point joins the first. With rings that run from +x towards +z
        // and `lower` below `upper`, both triangles face outwards.
        const std::size_t next = (i + 1) % lower.size();
        AddTriangle(out, lower[i], upper[i], upper[next]);
        AddTriangle(out, lower[i], upper[next], lower[next]);
    }
}

/// A closed solid through convex rings, each running from +x towards +z, the lowest first.
Triangles Loft(const std::vector<Ring>& rings) {
    Triangles out;
    for (std::size_t i = 1; i < rings.size(); ++i) AddBand(out, rings[i - 1], rings[i]);
    const Ring& bottom = rings.front();
    const Ring& top = rings.back();
    // Fans out from the first corner, which covers the face only because the rings are convex. The
    // two fans run in opposite orders, so that one faces down and the other up.
    for (std::size_t i = 2; i < top.size(); ++i) {
        AddTriangle(out, bottom[0], bottom[i - 1], bottom[i]);
        AddTriangle(out, top[0], top[i], top[i - 1]);
    }
    return out;
}

Ring CutRectangle(Vector2 half, float y, float cut) {
    const float x = half.x;
    const float z = half.y;
    return {{x, y, z - cut},  {x - cut, y, z},  {cut - x, y, z},  {-x, y, z - cut},
            {-x, y, cut - z}, {cut - x, y, -z}, {x - cut, y, -z}, {x, y, cut - z}};
}

Triangles Icosahedron() {
    // Puts the corners on the unit sphere: a height of 0.447 and a ring radius of 0.894 give 0.2 +
    // 0.8 = 1. Even steps lie on the upper ring and odd ones on the lower, 36 degrees apart.
    const float ringY = 1 / std::sqrt(5.f);
    const auto corner = [ringY](int step) {
        const float angle = static_cast<float>(step % 10) * Platform::kPi / 5;
        return Vector3(2 * ringY * std::cos(angle), step % 2 == 0 ? ringY : -ringY, 2 * ringY * std::sin(angle));
    };
    Triangles out;
    // Each of the five rounds adds a top face, two from the belt and a bottom face, 20 in all. The
    // steps run up to 11 and wrap in `corner`.
    for (int step = 0; step < 10; step += 2) {
        out.push_back({Vector3(0, 1, 0), corner(step + 2), corner(step)});
        out.push_back({corner(step), corner(step + 2), corner(step + 1)});
        out.push_back({corner(step + 1), corner(step + 2), corner(step + 3)});
        out.push_back({Vector3(0, -1, 0), corner(step + 1), corner(step + 3)});
    }
    return out;
}

Triangles Octahedron() {
    // The poles are rings of four equal points. Half of each band and both caps have no area and
    // drop out, which leaves 8 faces.
    return Loft({Ring(4, {0, -1, 0}), {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, Ring(4, {0, 1, 0})});
}

// Cuts each face into four and pushes the new corners out to the unit sphere. Neighbours work out
// the same midpoint for a shared edge, as a + b equals b + a, so no cracks open.
Triangles SplitOnSphere(const Triangles& coarse) {
    Triangles fine;
    for (const auto& [a, b, c] : coarse) {
        const Vector3 ab = glm::normalize(a + b);
        const Vector3 bc = glm::normalize(b + c);
        const Vector3 ca = glm::normalize(c + a);
        fine.insert(fine.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return fine;
}

/// Positive when a, b, c run anticlockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> outline) {
    std::vector<std::array<Vector2, 3>> ears;
    // Starts over after each cut, since removing a tip can turn its neighbours into ears. Ends
    // when fewer than three points are left or a full round finds no ear.
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const std::size_t tip = (i + 1) % outline.size();
        const Vector2 a = outline[i];
        const Vector2 b = outline[tip];
        const Vector2 c = outline[(i + 2) % outline.size()];
        const auto isInside = [&](Vector2 p) {
            // Compares by value to leave out the ear's own corners. A point on an edge counts as
            // inside.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A corner that turns right or runs straight on is no ear, nor is one whose triangle holds
        // another point of the outline.
        if (Turn(a, b, c) <= 0 || std::ranges::any_of(outline, isInside)) {
            ++i;
            continue;
        }
        ears.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
        i = 0;
    }
    return ears;
}

}  // namespace

float Noise(int seed, Vector3 place) {
    auto bits = static_cast<std::uint32_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounds to 1/64 of a unit, so that tiny differences in a coordinate seldom change the
        // result. The unsigned arithmetic wraps by definition, the same on every machine.
        bits = (bits ^ static_cast<std::uint32_t>(std::lround(place[axis] * 64))) * 0x9E3779B1u + 0x7F4A7C15u;
        bits = (bits ^ bits >> 15) * 0x85EBCA6Bu;
        bits ^= bits >> 13;
    }
    // Keeps 24 bits, which a float holds exactly: 0 gives -1, 2^23 gives 0 and the largest value
    // falls just short of 1.
    return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

// The triangle must have an area, or the result is not a number.
Vector3 Normal(const Triangle& triangle) {
    return glm::normalize(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
}

Triangles Box(Vector3 size, float bevel, Vector2 taper) {
    // The four rings are the bottom face, the lower and upper ends of the sides, and the top face.
    // For a size of 2 and a bevel of 0.25 they lie at y -1, -0.75, 0.75 and 1, the outer two 0.25
    // narrower on each side.
    const Vector2 bottom(size.x / 2, size.z / 2);
    const Vector2 top = bottom * taper;
    const float y = size.y / 2;
    // Without a bevel, the corners and rings that coincide give no triangles.
    return Loft({CutRectangle(bottom - bevel, -y, 0), CutRectangle(bottom, bevel - y, bevel),
                 CutRectangle(top, y - bevel, bevel), CutRectangle(top - bevel, y, 0)});
}

Triangles Cylinder(float radius, float topRadius, float height, int sides) {
    std::vector<Ring> rings(2);
    for (int side = 0; side < sides; ++side) {
        // Half a step of offset turns flat sides, not corners, to the axes: four sides have
        // corners at 45, 135, 225 and 315 degrees. The radius reaches to the corners.
        const float angle = (static_cast<float>(side) + 0.5f) * 2 * Platform::kPi / static_cast<float>(sides);
        rings[0].emplace_back(radius * std::cos(angle), -height / 2, radius * std::sin(angle));
        rings[1].emplace_back(topRadius * std::cos(angle), height / 2, topRadius * std::sin(angle));
    }
    return Loft(rings);
}

Triangles Ball(Vector3 size, int detail, float rough, int seed) {
    Triangles ball = detail == 0 ? Octahedron() : Icosahedron();
    // Each further level has four times the faces, so detail 3 has 320.
    for (int level = 1; level < detail; ++level) ball = SplitOnSphere(ball);
    for (Triangle& triangle : ball) {
        // The noise is taken at the corner on the unit sphere, before it is scaled, so all faces
        // that share the corner move it alike. A `rough` of 0.1 keeps it between 0.9 and 1.1 times
        // the radius.
        for (Vector3& corner : triangle) corner *= size * 0.5f * (1 + rough * Noise(seed, corner));
    }
    return ball;
}

Triangles Prism(std::vector<Vector2> outline, float depth) {
    float area = 0;
    // Sums to twice the signed area, also for an outline that isn't convex. A negative sum means
    // clockwise, which Triangulate can't cut.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    Triangles out;
    const float z = depth / 2;
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // The order a, c, b turns this face towards -z.
        AddTriangle(out, {a, -z}, {c, -z}, {b, -z});
        if (depth > 0) AddTriangle(out, {a, z}, {b, z}, {c, z});
    }
    Ring front;
    Ring back;
    for (const Vector2& point : outline) {
        front.emplace_back(point, -z);
        back.emplace_back(point, z);
    }
    // The back goes in as the lower ring, which turns the walls outwards. At depth 0 the two rings
    // coincide and no walls are left.
    AddBand(out, back, front);
    return out;
}

Triangles Rock(Vector2 size, int columns, int rows, float rough, int seed) {
    const Vector2 cell = size / Vector2(columns, rows);
    const auto corner = [&](int column, int row) {
        const Vector3 place(column, row, 0);
        const bool freeX = column > 0 && column < columns;
        const bool freeY = row > 0 && row < rows;
        // A border corner slides only along its edge, and the four outermost stay put. A shift of
        // at most 0.3 of a cell keeps neighbours apart: at their closest they stand at 0.3 and
        // 0.7.
        const Vector2 shift(freeX ? Noise(seed, place) : 0, freeY ? Noise(seed + 1, place) : 0);
        return Vector3((Vector2(place) + shift * 0.3f) * cell - size / 2.f,
                       freeX && freeY ? rough * Noise(seed + 2, place) : 0);
    };
    Triangles out;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::array quad = {corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                               corner(column + 1, row)};
            // Starting one corner later cuts the quad along its other diagonal and keeps the
            // winding.
            if (Noise(seed + 3, quad[0]) > 0) std::ranges::rotate(quad, quad.begin() + 1);
            AddTriangle(out, quad[0], quad[1], quad[2]);
            AddTriangle(out, quad[0], quad[2], quad[3]);
        }
    }
    return out;
}

Triangles Sweep(std::span<const Pose> loop, Vector2 section, Vector2 offset) {
    const auto ringAt = [&](const Pose& pose) {
        Ring ring;
        for (const Vector2& side : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1), Vector2(-1, 1)}) {
            ring.push_back(pose.position + pose.rotation * Vector3(offset + side * section / 2.f, 0));
        }
        return ring;
    };
    Triangles out;
    // The last pose joins the first, so the bar has no ends to close.
    for (std::size_t i = 0; i < loop.size(); ++i) AddBand(out, ringAt(loop[i]), ringAt(loop[(i + 1) % loop.size()]));
    return out;
}

std::vector<Pose> Resample(std::span<const Pose> loop, float spacing) {
    const auto next = [&](std::size_t i) -> const Pose& { return loop[(i + 1) % loop.size()]; };
    const auto legLength = [&](std::size_t i) { return glm::distance(loop[i].position, next(i).position); };
    float length = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) length += legLength(i);
    // Fits a whole number of steps, at least one: a loop of 10 with a spacing of 3 gets 3 steps of
    // 3.33.
    const float step = length / std::max(1.f, std::round(length / spacing));

    std::vector<Pose> poses;
    float along = step / 2;
    // What is left over at the end of a leg carries into the next. With legs of 4 and 6 and a step
    // of 3.33, the poses lie 1.67 along the first leg and 1 and 4.33 along the second. A leg
    // without length is passed over, so nothing divides by zero.
    for (std::size_t i = 0; i < loop.size(); along -= legLength(i++)) {
        for (; along < legLength(i); along += step) {
            const float t = along / legLength(i);
            poses.push_back({Platform::Lerp(loop[i].position, next(i).position, t),
                             glm::slerp(loop[i].rotation, next(i).rotation, t)});
        }
    }
    return poses;
}

}  // namespace Packer::Shapes
