/*
 * Lets MAX's callbacks race with the main thread, which keeps drawing frames and rebuilding the ad
 * groups. The table is read on another thread while MAX starts, then twenty rewarded ads are shown
 * one after the other. Each callback must arrive on the main thread, with the click before the
 * reward.
 */
#include <thread>

#include "framework/core/event/event_system.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/table/table_mgr.h"
#include "platform/base/time/clock.h"
#include "tests/framework/ads/ads_fixture.h"

namespace Testing {
namespace {

using namespace Torvik;

/// Its frames do not wait for MAX's thread.
class MaxThreadsTest : public AdsTest {
protected:
    // The limit is 60 seconds of real time, while the game's clock moves 0.1 seconds a round. The
    // condition is asked once more at the end, so a success in the last round counts.
    bool RaceUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Clock::Advance(0.1);
            engine().Frame();
            ads().ReInitAllAdData();
            std::this_thread::yield();
        }
        return done();
    }
};

TEST_F(MaxThreadsTest, CallbacksReachTheMainThreadInOrderWhileTheGroupsAreRebuilt) {
    // Without a fill from TradPlus, group 2 has to take MAX's unit.
    Script(R"({"max": {"click": true, "calls": {"InitializeSdk": {"delay": 1}}}, "tradplus": {"fill": false}})");
    StartServices();
    // MAX reports ready while the table is being read.
    const auto reading = TableMgr::CreateTableReadJobs({TDAdConfigTable::metaData()});
    reading->Start();

    const std::thread::id mainThread = std::this_thread::get_id();
    EventSystem::S().Register(SDKEventID::OnAdECPM, [=] { EXPECT_EQ(std::this_thread::get_id(), mainThread); });
    for (int show = 0; show < 20; ++show) {
        ASSERT_TRUE(RaceUntil([] { return ads().IsRerwardReady("MaxReward"); }));
        // The callback writes to this variable of the round, so the round waits for it before it
        // ends.
        bool rewarded = false;
        const auto onReward = [&](bool clicked) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_TRUE(clicked) << "The click came first";
            rewarded = true;
        };
        ads().PlayRewardAdWithGroup("gift", 2, onReward, nullptr);
        ASSERT_TRUE(RaceUntil([&] { return rewarded; }));
    }
}

}  // namespace
}  // namespace Testing
