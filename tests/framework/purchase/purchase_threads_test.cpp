/*
 * Reads one row's price on a second thread while the store opens on the main one, then checks that
 * the reader met nothing but the empty text or the full price.
 */
#include <atomic>
#include <set>
#include <thread>

#include "framework/core/event/event_system.h"
#include "framework/purchase/purchase_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/table/table_read_thread_work.h"
#include "tests/support/fixtures/engine_test.h"

namespace Torvik {
namespace {

using PriceTest = Testing::EngineTest;

// Any thread may read a row, also while the store fills in its price on the main thread.
TEST_F(PriceTest, ARowsPriceMayBeReadWhileTheStoreOpens) {
    TableReadThreadWork::ReadSync(&TDPurchaseTable::Parse, "purchase");
    const TDPurchase& row = *TDPurchaseTable::Find("GemPouch");
    bool opened = false;
    EventSystem::S().Register(SDKEventID::OnPurchaseInitSuccess, [&] { opened = true; });

    std::atomic<bool> stop = false;
    std::set<std::string> seen;
    std::thread reader([&] {
        while (!stop) seen.insert(row.localPriceString());
    });
    PurchaseMgr::S().Init();
    // The result is kept and checked after join, since leaving the test with the thread still
    // joinable would end the process. seen may be read here just because join has come first.
    const bool done = RunUntil([&] { return opened; });
    stop = true;
    reader.join();

    EXPECT_TRUE(done);
    EXPECT_THAT(seen, testing::IsSubsetOf({"", "$1.99"}));
    EXPECT_EQ(row.localPriceString(), "$1.99");
}

}  // namespace
}  // namespace Torvik
