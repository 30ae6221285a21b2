#include "framework/core/maths/bezier_utils.h"

#include <algorithm>

namespace Torvik::BezierUtils {
namespace {

template <class Curve>
void Sample(std::span<Vector3> points, Curve curve) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = curve(static_cast<float>(i + 1) / static_cast<float>(points.size()));
    }
}

}  // namespace

Vector3 Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vector3 Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<Vector3> Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum) {
    std::vector<Vector3> points(std::max(segmentNum, 0));
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

std::vector<Vector3> Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int segmentNum) {
    std::vector<Vector3> points(std::max(segmentNum, 0));
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

void Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData) {
    Sample(outData, [&](float t) { return Calculate2OrderPoint(t, p0, p1, p2); });
}

void Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData) {
    Sample(outData, [&](float t) { return Calculate3OrderPoint(t, p0, p1, p2, p3); });
}

}  // namespace Torvik::BezierUtils
