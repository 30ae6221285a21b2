#include "framework/res/memory_mgr.h"

#include "framework/core/log/log.h"
#include "platform/base/diagnostics/memory_use.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using MemoryMgrTest = Testing::EngineTest;

TEST_F(MemoryMgrTest, RaisesTheAlarmOnceUntilTheMemoryIsJustBelowItsLimit) {
    Log::setLevel(LogLevel::None);
    const float used = MemoryMgr::ByteToM(MemoryUse::Measure().reserved);
    const struct {
        float limit;
        bool isHigh;
        int alarms;
    } steps[] = {{9, false, 0}, {0.5f, true, 1}, {9, false, 1}, {0.5f, true, 1}, {1.2f, true, 1}, {0.5f, true, 2}};
    for (const auto& step : steps) {
        MemoryMgr::S().setMaxMemoryUse(step.limit * used);
        MemoryMgr::S().MonitorMemorySize();
        EXPECT_EQ(MemoryMgr::S().isFreeMemory(), step.isHigh);
        EXPECT_EQ(m_Log.Count("总内存超标告警"), step.alarms);
    }
}

TEST_F(MemoryMgrTest, SeesALargeAllocation) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer has an allocator of its own.";
#endif
    const MemoryUse before = MemoryUse::Measure();
    MemoryMgr::S().setMaxHeapMemoryUse(MemoryMgr::ByteToM(before.heapUsed) + 30);
    MemoryMgr::S().MonitorMemorySize();
    EXPECT_FALSE(m_Log.Has("堆内存超标告警"));
    const std::string block(64 << 20, 'x');
    MemoryMgr::S().MonitorMemorySize();
    EXPECT_TRUE(m_Log.Has("堆内存超标告警"));
    EXPECT_NEAR(MemoryMgr::ByteToM(MemoryUse::Measure().allocated - before.allocated), 64, 8);
}

}  // namespace
}  // namespace Torvik
