/*
 * Sends work to a worker thread and back to the main thread, checking that order is kept and that
 * exceptions are logged without stopping either queue.
 */
#include <gmock/gmock.h>

#include "platform/base/core/main_thread.h"
#include "platform/base/core/worker.h"
#include "tests/support/log_capture.h"

namespace Testing {
namespace {

using namespace Platform;

TEST(Worker, WorkGoesOutAndComesBackInOrderPastExceptions) {
    const LogCapture log;
    const Action fail = [] { throw std::runtime_error("derailed"); };
    const Action failOddly = [] { throw 42; };
    std::string order;
    Worker worker;
    worker.Post(fail);
    worker.Post(failOddly);
    worker.Post([&] {
        MainThread::Post(fail);
        MainThread::Post(failOddly);
    });
    for (const char name : {'a', 'b'}) worker.Post([&, name] { MainThread::Post([&, name] { order += name; }); });
    worker.WaitUntilIdle();

    // The inner post is made while RunPosted is running, so it waits for the next call: "ab"
    // first, then "abc".
    MainThread::Post([&] { MainThread::Post([&] { order += 'c'; }); });
    MainThread::RunPosted();
    EXPECT_EQ(order, "ab");
    MainThread::RunPosted();
    EXPECT_EQ(order, "abc");
    // Each kind is thrown once on the worker and once from the main thread's queue.
    EXPECT_EQ(log.Count("derailed"), 2);
    EXPECT_EQ(log.Count("Unknown exception"), 2);
}

}  // namespace
}  // namespace Testing
