/*
 * Exercises the loop that runs posted actions and tasks, the threads that drive such loops, and
 * the per-frame update of the app. Work is posted from the test thread, and RunUntil waits for its
 * effects, which come back through atomics or through delivery on the main thread. Several cases
 * stop or restart a handler from its own thread, where waiting for that thread to end would be a
 * deadlock. One case runs in a child process, because what it does to the process can't be taken
 * back.
 */
#include <cerrno>
#include <cstddef>
#include <future>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include "framework/core/app/app_loop_mgr.h"
#include "framework/core/threads/thread_mgr.h"
#include "platform/base/core/threads.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using ThreadsTest = Testing::EngineTest;

struct ThreePasses final : CalculateResultTask {
    using CalculateResultTask::CalculateResultTask;
    // Returning false keeps the task in the loop for another pass. The result is sent on the third
    // pass, and true then takes the task out.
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

/// A task that runs a step of the test's own.
struct StepTask final : AbstractTask {
    explicit StepTask(std::function<bool()> work) : step(std::move(work)) {}
    bool Execute() override { return step(); }

    std::function<bool()> step;
};

/// What a failure throws, and the line that the log gets for it.
struct Failure {
    std::function<void()> raise;
    std::string logged;
};

const Failure kFailures[] = {{[] { throw std::runtime_error("broken"); }, "broken"},
                             {[] { throw 42; }, "Unknown exception"}};

TEST_F(ThreadsTest, ActionsAndTasksRunNewestFirstAndWhatThrowsAnythingIsDropped) {
    for (const Failure& failure : kFailures) {
        m_Log.Clear();
        TaskLoop loop;
        std::string order;
        loop.PostAction([&] { order += 'a'; });
        // Posts a new action and then throws. The action posted in the middle of a pass has to
        // wait for the next one, and the failure must not take it along.
        loop.PostAction([&] {
            loop.PostAction([&] { order += 'd'; });
            failure.raise();
        });
        loop.PostAction([&] { order += 'c'; });
        bool waited = false;
        loop.PostTask(std::make_shared<StepTask>([&] {
            order += '1';
            // Gives false the first time and true the second, so this task stays for exactly one
            // more pass.
            return std::exchange(waited, true);
        }));
        loop.PostTask(std::make_shared<StepTask>([&] {
            order += '2';
            failure.raise();
            return true;
        }));
        loop.PostTask(std::make_shared<StepTask>([&] {
            order += '3';
            return true;
        }));

        EXPECT_TRUE(loop.OnceLoop());
        // Actions come before tasks and the newest of each kind goes first: c, the failing action,
        // a, then tasks 3, 2 and 1.
        EXPECT_EQ(order, "ca321");
        EXPECT_TRUE(loop.OnceLoop());
        EXPECT_FALSE(loop.OnceLoop());
        // The second pass runs the late action d and the task that had asked to go on. Neither of
        // the two that threw is tried again, and the third pass reports that nothing was left to
        // do.
        EXPECT_EQ(order, "ca321d1") << failure.logged;
        // One entry comes from the failing action and one from the failing task.
        EXPECT_EQ(m_Log.Count(failure.logged), 2);
    }
}

TEST_F(ThreadsTest, WorkGoesToTheWorkThreadAndItsResultComesBack) {
    const auto task = std::make_shared<ThreePasses>(&ThreadMgr::S().mainThread());
    ThreadMgr::S().workThread().PostTask(task);
    // The field is written by ProcessResult, so this holds once the result has been delivered on
    // the test's own thread, although Execute ran on another.
    ASSERT_TRUE(RunUntil([&] { return task->deliveredOn == std::this_thread::get_id(); }));
    EXPECT_EQ(task->passes, 3);
    EXPECT_NE(task->workedOn, std::this_thread::get_id());
}

TEST_F(ThreadsTest, AStoppedThreadDropsWorkUntilItIsStartedAgain) {
    std::atomic<int> sum = 0;
    ThreadHandler handler("Test");
    handler.setIsRunning(false);
    // If this action were kept for the restart, the sum would end at 1500 instead of 500.
    handler.PostAction([&] { sum += 1000; });
    EXPECT_TRUE(m_Log.Has("Work Thread Not Start."));
    handler.setIsRunning(true);
    for (int i = 0; i < 500; ++i) handler.PostAction([&] { ++sum; });
    EXPECT_TRUE(RunUntil([&] { return sum == 500; }));
}

/// From now on the system gives this process no thread, as at the limit on processes.
void RefuseNewThreads() {
    // The filter loads the number of the system call and compares it twice. clone3 skips two
    // instructions and clone skips one, so both land on the last line and fail with EAGAIN, while
    // other calls fall through to the line that allows them. Inserting an instruction means
    // counting these jumps again.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // An unprivileged process may install a filter only after it has given up gaining new
    // privileges, so the order of the two calls matters. The filter stays until the process ends,
    // which is why this belongs in a child.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        std::_Exit(2);
}

// Work posted to a handler that says it runs, with no thread behind it, would be waited for in vain.
TEST_F(ThreadsTest, AThreadThatCannotStartAgainLeavesItsHandlerStopped) {
    // In this style the child starts the test program afresh and runs up to this statement,
    // instead of going on from a fork of a process that has threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ThreadHandler handler("Test");
            handler.Stop();
            RefuseNewThreads();
            try {
                handler.Restart();
            } catch (const Platform::ThreadError&) {
                // The post has to return although no thread is there to take the action. The exit
                // code then tells the outcomes apart: 0 for a stopped handler, 1 for one that
                // claims to run, 2 for a filter that was not installed and 3 for a restart that
                // did not throw.
                handler.PostAction([] {});
                std::_Exit(handler.isRunning() ? 1 : 0);
            }
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(ThreadsTest, AThreadRestartedFromItselfKeepsRunning) {
    ThreadHandler handler("Test");
    std::atomic<bool> asked = false;
    // The stop and the start both come from the handler's own thread, inside an action. The stop
    // can't wait for that thread, so the start that follows has to let it carry on.
    handler.PostAction([&] {
        asked = true;
        handler.setIsRunning(false);
        handler.setIsRunning(true);
    });
    ASSERT_TRUE(RunUntil([&] { return asked.load(); }));
    std::atomic<int> done = 0;
    handler.PostAction([&] { ++done; });
    EXPECT_TRUE(RunUntil([&] { return done == 1; }, 2));
    EXPECT_TRUE(handler.isRunning());
    EXPECT_TRUE(m_Log.errors().empty());
}

TEST_F(ThreadsTest, AStopFromOutsideWaitsForThePassAndAStopFromInsideEndsIt) {
    ThreadHandler handler("Test");
    std::atomic<bool> started = false, finished = false;
    handler.PostAction([&] {
        started = true;
        // The pause leaves time for the stop below to arrive in the middle of the action. A stop
        // that returned early would find finished still false.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    ASSERT_TRUE(RunUntil([&] { return started.load(); }));
    handler.setIsRunning(false);
    EXPECT_TRUE(finished);

    handler.setIsRunning(true);
    std::atomic<int> done = 0;
    // A stop from inside does not cut off the action that asks for it: the increment after it
    // still counts.
    handler.PostAction([&] {
        handler.setIsRunning(false);
        ++done;
    });
    ASSERT_TRUE(RunUntil([&] { return !handler.isRunning(); }));
    handler.PostAction([&] { ++done; });
    handler.setIsRunning(true);
    handler.PostAction([&] { ++done; });
    // One comes from the action that stopped the handler and one from the action posted after the
    // restart. The one posted in between is dropped with a log line, or the count would reach 3.
    EXPECT_TRUE(RunUntil([&] { return done == 2; }, 2));
    EXPECT_EQ(m_Log.Count("Work Thread Not Start."), 1);
}

TEST_F(ThreadsTest, AStopFromOutsideIsNotUndoneByARestartFromInside) {
    ThreadHandler handler("Test");
    std::atomic<bool> started = false;
    handler.PostAction([&] {
        started = true;
        while (handler.isRunning()) std::this_thread::yield();
        // The restart that an action asks for, while the owner is already waiting for the end.
        handler.setIsRunning(false);
        handler.setIsRunning(true);
    });
    ASSERT_TRUE(RunUntil([&] { return started.load(); }));
    // The stop runs on a thread of its own, so that the test can give up after five seconds
    // instead of waiting with it.
    auto stopping = std::async(std::launch::async, [&] { handler.setIsRunning(false); });
    const bool ended = stopping.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Lets a thread that went on end after all, so that a failure does not hang the test.
    if (!ended) handler.PostAction([&] { handler.setIsRunning(false); });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(handler.isRunning());
}

TEST_F(ThreadsTest, TheAppLoopTakesChangesFromTheNextPassAndSurvivesAnException) {
    auto& onUpdate = AppLoopMgr::S().onUpdate;
    std::string order;
    Action failing;
    // The handler refers to itself in order to unsubscribe, so the variable is declared first and
    // filled afterwards.
    failing = [&] {
        onUpdate.Remove(failing);
        // Subscribes from another thread and waits for that thread while the pass is still under
        // way. The event can't hold a lock during its callbacks, or this join would not return.
        std::jthread([&] { onUpdate.Add([&] { order += 'c'; }); }).join();
        throw std::runtime_error("broken");
    };
    onUpdate.Add([&] { order += 'a'; });
    onUpdate.Add(failing);
    onUpdate.Add([&] { order += 'b'; });
    RunFrames(2);
    // The exception ends the first pass after a, so b is skipped there. The second pass no longer
    // has the failing handler and runs a, b and the newly added c.
    EXPECT_EQ(order, "aabc");
    EXPECT_EQ(m_Log.Count("broken"), 1);
}

}  // namespace
}  // namespace Torvik
