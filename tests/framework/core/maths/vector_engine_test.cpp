/*
 * Checks the search for the nearest vector, where the lowest score wins, along with the scoring by
 * ratio and a tester component that logs its results.
 */
#include "framework/core/maths/vector_engine_tester.h"
#include "platform/base/values/json_fields.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using VectorEngineTest = Testing::EngineTest;

TEST_F(VectorEngineTest, FindsTheNearestUnderItsWeightsAndEachSourcesAdjustment) {
    struct Favourite : VectorData {
        using VectorData::VectorData;
        // Lowers the score after the distance is computed, so this source can win though it lies
        // further away.
        float AdjustValue(float value) const override { return value - 100; }
    };
    const VectorDataTester target("", 2, 0, 0);
    VectorEngine points(3);
    EXPECT_EQ(points.Query(target), nullptr);
    points.AddSourceData(std::make_unique<VectorDataTester>("", 2, 5, 0));
    points.AddSourceData(std::make_unique<VectorDataTester>("", 4, 0, 0));
    // The squared distances are 25 and 4, so the second source wins.
    EXPECT_EQ(points.Query(target)->vectorScore(), 4);
    // With only the first axis counted, the source at (2, 5, 0) is at distance 0 and wins.
    points.SetDiamensionWeight({1, 0, 0});
    EXPECT_EQ((*points.Query(target))[1], 5);
    points.AddSourceData(std::make_unique<Favourite>(3));
    // Its distance is 2 * 2 = 4, and the adjustment makes that -96, below the 0 of the best one so
    // far.
    EXPECT_EQ(points.Query(target)->vectorScore(), -96);
    EXPECT_EQ(points.GetData(-1), nullptr);
    // Three sources are held, so 3 is one past the last index and gives null, as does a negative
    // one.
    EXPECT_EQ(points.GetData(3), nullptr);
}

TEST_F(VectorEngineTest, ScoresRatiosInBands) {
    // The score does not simply fall with the difference: against 10, a target of 11 gets 200, 19
    // gets -400 and 30 gets 100 again.
    const std::pair<float, float> cases[] = {{5, 0}, {9, 90}, {11, 200}, {14, 100}, {19, -400}, {30, 100}};
    for (const auto& [target, score] : cases) EXPECT_NEAR(VectorEngine::CalculateSingleAxis(target, 10), score, 0.01);
    const VectorDataTester target("", 5, 9, 20);
    EXPECT_NEAR(VectorEngine(3).SqrMagnitude2(target, VectorDataTester("", 10, 10, 10)), 90 + 1 + 175 + 100, 0.01);
}

TEST_F(VectorEngineTest, TheTesterLogsTheThreeNearest) {
    auto& tester = Node::Create("Tester").Add<VectorEngineTester>();
    FromJsonText(R"({"m_Debug": true, "m_TargetValue": [2.2, 0.1, 0]})", tester);
    m_Log.Clear();
    tester.OnFieldsLoaded();
    // The second call must not log the results again, as the exact match on three lines shows.
    tester.OnFieldsLoaded();
    EXPECT_THAT(m_Log.lines(), testing::ElementsAre("Result:X2", "Result:X3", "Result:X1"));
}

}  // namespace
}  // namespace Torvik
