/*
 * Checks that a trigger fires once for every threshold passed along one axis, and that it gives up
 * with an error when the step does not advance it.
 */
#include "framework/core/logic/position_trigger.h"

#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using PositionTriggerTest = Testing::EngineTest;

TEST_F(PositionTriggerTest, FiresForEachThresholdPassedAndStopsOnAStepThatGoesNowhere) {
    // From 10 in steps of 5, position 21 passes 10, 15 and 20, hence three calls. Steps of 0, -5,
    // NaN and 1e-9, which is lost when added to a float 10, would loop for ever, so they end after
    // one call.
    const struct {
        float position, step;
        int calls;
        std::size_t errors;
    } cases[] = {{9, 5, 0, 0},   {10, 5, 1, 0},   {21, 5, 3, 0},    {21, 0, 1, 1},
                 {21, -5, 1, 1}, {21, NAN, 1, 1}, {21, 1e-9f, 1, 1}};
    for (const auto& each : cases) {
        m_Log.Clear();
        int calls = 0;
        const auto onTrigger = [&] {
            ++calls;
            return each.step;
        };
        PositionTrigger trigger;
        trigger.Init(
            {0, 10, 0}, [&] { return Vector3(99, each.position, 99); }, onTrigger, PositionTrigger::DirMode::Y);
        trigger.Update();
        EXPECT_EQ(calls, each.calls) << each.position << " " << each.step;
        EXPECT_EQ(m_Log.errors().size(), each.errors);
    }
}

}  // namespace
}  // namespace Torvik
