/*
 * Checks the integer vectors, rectangle, curves and angle directions at the edges of their ranges,
 * where plain arithmetic would round, overflow or stop the program.
 */
#include "framework/core/maths/bezier_utils.h"
#include "framework/core/maths/int_vector.h"
#include "framework/core/maths/math_helper.h"
#include "framework/core/maths/rect_2d.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using testing::ElementsAre;

TEST(MathsTest, IntegerVectorsTruncateAndWrap) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Division cuts towards zero, so -7 / 2 gives -3, not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    // Dividing by zero gives the zero vector and does not trap.
    EXPECT_EQ(Vector3Int(1, 2, 3) / 0, Vector3Int::zero());
    // The least int has no positive counterpart, so it has to wrap to itself; plain int division
    // would be undefined here.
    EXPECT_EQ(Vector2Int(kLeast, 1) / -1, Vector2Int(kLeast, -1));
    EXPECT_EQ(2 * Vector3Int(1, 2, 3) - Vector3Int(1, 1, 1), Vector3Int(1, 3, 5));
    EXPECT_EQ(Vector2Int(1, 2)[2], 0);
}

TEST(MathsTest, RectanglesAndCurves) {
    Rect2D rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.IsInRect(1, -1));
    EXPECT_FALSE(rect.IsInRect(2, 0));
    rect.setWidth(4);
    EXPECT_TRUE(rect.IsInRect(2, 0));

    const Vector3 a(0), b(0, 8, 0), c(8, 8, 0), d(8, 0, 0);
    // Two points lie at t = 0.5 and t = 1, and the start is left out. Halfway, y is 0.5 * 8 + 0.25
    // * 8 = 6.
    EXPECT_THAT(BezierUtils::Get2OrderPoints(a, b, c, 2), ElementsAre(Vector3(2, 6, 0), c));
    EXPECT_THAT(BezierUtils::Get3OrderPoints(a, b, c, d, 2), ElementsAre(Vector3(4, 6, 0), d));
}

TEST(MathsTest, AnglesFallIntoDirections) {
    using enum eMovingDir;
    // The edge value 30 still belongs to kRight. NaN fails every comparison and ends up as kLeft.
    const std::pair<float, eMovingDir> cases[] = {{30, kRight},  {30.5f, kUp_Right}, {150, kUp_Left},    {180, kLeft},
                                                  {-45, kRight}, {-90, kDown_Right}, {-135, kDown_Left}, {NAN, kLeft}};
    for (const auto& [angle, direction] : cases) EXPECT_EQ(MathHelper::Angle2AnimDir(angle), direction) << angle;
}

}  // namespace
}  // namespace Torvik
