#include "framework/core/app/app_loop_mgr.h"
#include "framework/core/threads/thread_mgr.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using ThreadsTest = Testing::EngineTest;

struct ThreePasses final : CalculateResultTask {
    using CalculateResultTask::CalculateResultTask;
    bool Execute() override {
        workedOn = std::this_thread::get_id();
        if (++passes < 3) return false;
        SendResult();
        return true;
    }
    void ProcessResult() override { deliveredOn = std::this_thread::get_id(); }

    int passes = 0;
    std::thread::id workedOn, deliveredOn;
};

TEST_F(ThreadsTest, ActionsRunNewestFirstAndOneThatThrowsIsDropped) {
    TaskLoop loop;
    std::string order;
    loop.PostAction([&] { order += 'a'; });
    loop.PostAction([&] {
        loop.PostAction([&] { order += 'd'; });
        throw std::runtime_error("broken");
    });
    loop.PostAction([&] { order += 'c'; });
    EXPECT_TRUE(loop.OnceLoop());
    EXPECT_EQ(order, "ca");
    EXPECT_TRUE(loop.OnceLoop());
    EXPECT_FALSE(loop.OnceLoop());
    EXPECT_EQ(order, "cad");
    EXPECT_EQ(m_Log.Count("broken"), 1);
}

TEST_F(ThreadsTest, WorkGoesToTheWorkThreadAndItsResultComesBack) {
    const auto task = std::make_shared<ThreePasses>(&ThreadMgr::S().mainThread());
    ThreadMgr::S().workThread().PostTask(task);
    ASSERT_TRUE(RunUntil([&] { return task->deliveredOn == std::this_thread::get_id(); }));
    EXPECT_EQ(task->passes, 3);
    EXPECT_NE(task->workedOn, std::this_thread::get_id());
}

TEST_F(ThreadsTest, AStoppedThreadDropsWorkUntilItIsStartedAgain) {
    std::atomic<int> sum = 0;
    ThreadHandler handler("Test");
    handler.setIsRunning(false);
    handler.PostAction([&] { sum += 1000; });
    EXPECT_TRUE(m_Log.Has("Work Thread Not Start."));
    handler.setIsRunning(true);
    for (int i = 0; i < 500; ++i) handler.PostAction([&] { ++sum; });
    EXPECT_TRUE(RunUntil([&] { return sum == 500; }));
}

TEST_F(ThreadsTest, TheAppLoopTakesChangesFromTheNextPassAndSurvivesAnException) {
    auto& onUpdate = AppLoopMgr::S().onUpdate;
    std::string order;
    Action failing;
    failing = [&] {
        onUpdate.Remove(failing);
        std::jthread([&] { onUpdate.Add([&] { order += 'c'; }); }).join();
        throw std::runtime_error("broken");
    };
    onUpdate.Add([&] { order += 'a'; });
    onUpdate.Add(failing);
    onUpdate.Add([&] { order += 'b'; });
    RunFrames(2);
    EXPECT_EQ(order, "aabc");
    EXPECT_EQ(m_Log.Count("broken"), 1);
}

}  // namespace
}  // namespace Torvik
