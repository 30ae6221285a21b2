#pragma once

#include <span>
#include <vector>

#include "framework/core/prelude.h"
#include "platform/base/maths/maths.h"

/// Quadratic and cubic Bezier curves.
namespace Torvik::BezierUtils {

// `t` is not clamped.
Vector3 Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
Vector3 Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

// The end of each of that many equal steps of t: the curve's start is left out, and its end is the last.
std::vector<Vector3> Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum);
std::vector<Vector3> Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int segmentNum);
void Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData);
void Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData);

}  // namespace Torvik::BezierUtils
