/*
 * Runs two purchase managers against a scripted store and checks what is granted, reported and
 * completed. A purchase goes from DoPurchase to the store, comes back through ProcessPurchase or
 * OnPurchaseFailed, and reaches the game as an event that the fixture records. Tests shared by
 * both managers come first, then those for one of them. Payments live in store.json and survive a
 * restart, as do the preferences, so many tests reopen the shop to see what is delivered again.
 * Scripts set delays, refusals and product lists, and must be applied before the step they are to
 * affect.
 */
#include <sys/stat.h>

#include "framework/core/event/event_system.h"
#include "framework/purchase/purchase_adapter.h"
#include "framework/purchase/purchase_mgr.h"
#include "framework/purchase/store_iap_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/table/table_read_thread_work.h"
#include "platform/base/files/files.h"
#include "platform/base/text/format.h"
#include "platform/base/text/text.h"
#include "platform/engine/application.h"
#include "platform/host/journal.h"
#include "platform/host/prefs.h"
#include "platform/host/stand_in.h"
#include "platform/vendors/store/ledger.h"
#include "tests/support/allocation_fault.h"
#include "tests/support/file_rights.h"
#include "tests/support/fixtures/engine_test.h"
#include "tests/support/probes/analytics_probe.h"
#include "tests/support/service_journal.h"

// Replaces the allocator for the whole program, so that a test can count or refuse large blocks.
// No matching operator delete is defined here, so New must return memory that the ordinary one can
// free.
void* operator new(std::size_t size) {
    return Testing::AllocationFault::New(size);
}

namespace Torvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Analytics = Testing::AnalyticsProbe;

template <class Manager>
class ShopTest : public Testing::EngineTest {
protected:
    // Marks the manager that passes one event argument instead of two and reports some results
    // differently; shared tests branch on it.
    static constexpr bool kIsSimple = std::is_same_v<Manager, StoreIapMgr>;

    // At ten frames a second, a simulated minute takes 600 frames.
    ShopTest() { m_FrameRate = 10; }

    static Manager& shop() { return Manager::S(); }
    static const TDPurchase& Row(std::string_view id) { return *TDPurchaseTable::Find(id); }
    static void Script(std::string_view store) { StandIns::ApplyScript(Format(R"({{"store": {0}}})", store)); }

    // The table must be parsed and the listener registered before Init, because opening the store
    // also delivers payments left over from an earlier run, and their grants would otherwise be
    // missed.
    void OpenShop() {
        Analytics::Install();
        TableReadThreadWork::ReadSync(&TDPurchaseTable::Parse, "purchase");
        EventSystem::S().Register(SDKEventID::OnPurchaseSuccess, [this](int, const Args& args) {
            // Throwing here, ahead of push_back, keeps a failed grant out of m_Granted.
            if (m_FailGrant) m_FailGrant();
            EXPECT_EQ(args.size(), kIsSimple ? 1u : 2u);
            m_Granted.push_back(args[0].As<TDPurchase>().id());
        });
        shop().Init();
        RunSeconds(1);
    }

    // m_Granted is not cleared, so it adds up the grants of all runs and shows a payment granted
    // twice.
    void Reopen() {
        Restart();
        OpenShop();
    }

    void Buy(std::string_view id) {
        shop().DoPurchase(Row(id));
        RunSeconds(1);
    }

    /// Tries to start a purchase, whose result is still to come.
    bool Starts(std::string_view id) {
        // Looks for a new InitiatePurchase call in the store's journal. No frame runs in between,
        // so the answer reflects the manager's state at this moment.
        const std::size_t before = Testing::RecordedCalls("store", "InitiatePurchase").size();
        shop().DoPurchase(Row(id));
        return Testing::RecordedCalls("store", "InitiatePurchase").size() > before;
    }

    std::vector<std::string> m_Granted;
    /// Throws in place of a grant, while it is set.
    std::function<void()> m_FailGrant;
};

// Each test of this suite runs once per manager. The base class depends on the template parameter,
// which is why its members are reached through this.
template <class Manager>
class BothManagers : public ShopTest<Manager> {};
using Managers = testing::Types<PurchaseMgr, StoreIapMgr>;
TYPED_TEST_SUITE(BothManagers, Managers);

TYPED_TEST(BothManagers, EachPaymentIsGrantedReportedAndCompleted) {
    this->OpenShop();
    EXPECT_EQ(this->Row("GemPouch").localPriceString(), "$1.99");
    this->Buy("GemPouch");
    EXPECT_THAT(Analytics::Take(),
                ElementsAre("PurchaseRequest/GemPouch+", "Pay/1.99/5",
                            this->kIsSimple ? "PurchaseSuccess/GemPouch+" : "PurchaseSuccess/GemPouch"));
    EXPECT_EQ(Prefs::GetInt("PurchaseUserTag"), 1);

    // Together with the first purchase that makes four attempts but three completed transactions:
    // GemPouch can be bought again, NoAds cannot. Reopening then adds no grant.
    for (const char* id : {"GemPouch", "NoAds", "NoAds"}) this->Buy(id);
    EXPECT_EQ(Testing::RecordedCalls("store", "FinishTransaction").size(), 3u);
    this->Reopen();
    EXPECT_THAT(this->m_Granted, ElementsAre("GemPouch", "GemPouch", "NoAds"));
}

TYPED_TEST(BothManagers, ARefusalGrantsNothingAndFreesTheManager) {
    this->OpenShop();
    this->Script(R"({"buyer": "cancel"})");
    this->Buy("GemCart");
    std::vector<std::string> expected{"PurchaseRequest/GemCart+", "PurchaseCancel/GemCart+"};
    // A cancelled purchase is reported as cancelled by both managers, and by StoreIapMgr as failed
    // too.
    if (this->kIsSimple) expected.emplace_back("PurchaseFailed/GemCart+");
    EXPECT_EQ(Analytics::Take(), expected);

    this->Script(R"({"buyer": "decline"})");
    // That this request goes out at all shows that the cancelled purchase no longer blocks the
    // manager.
    this->Buy("NoAds");
    EXPECT_THAT(Analytics::Take(), ElementsAre("PurchaseRequest/NoAds+", "PurchaseFailed/NoAds+"));
    EXPECT_THAT(this->m_Granted, IsEmpty());
    EXPECT_FALSE(Prefs::HasKey("PurchaseUserTag"));
}

TYPED_TEST(BothManagers, ADeferredPaymentIsGrantedWhenItIsApproved) {
    this->OpenShop();
    this->Script(R"({"buyer": "defer", "calls": {"ApproveDeferred": {"delay": 60}}})");
    this->Buy("GemCart");
    // With the second spent in Buy, 51 of the 60 seconds have passed here; the 11 more below bring
    // it to 62, past the approval.
    this->RunSeconds(50);
    EXPECT_THAT(this->m_Granted, IsEmpty());
    EXPECT_EQ(this->m_Log.Has("Purchase deferred: GemCart"), !this->kIsSimple);
    this->RunSeconds(11);
    EXPECT_THAT(this->m_Granted, ElementsAre("GemCart"));
}

TYPED_TEST(BothManagers, APaymentInterruptedByARestartIsGrantedOnce) {
    this->OpenShop();
    // The payment is recorded by the store, but its result never reaches the manager in this run.
    this->Script(R"({"calls": {"ProcessPurchase": {"outcome": "never"}}})");
    this->Buy("GemCart");
    EXPECT_THAT(this->m_Granted, IsEmpty());
    const std::filesystem::path ledger = this->dataFolder() / "store.json";
    // Keeps the ledger as it stood with the payment open, to be put back after the grant.
    const std::string whilePending = ReadFile(ledger).value();

    this->Reopen();
    EXPECT_THAT(this->m_Granted, ElementsAre("GemCart"));

    // As if the program had died between the grant and its word to the store.
    ReplaceFile(ledger, whilePending);
    this->Reopen();
    // The payment is delivered again but recognised as already granted, so there is no second
    // grant and no report. The ledger still has to change, since the transaction must be completed
    // this time.
    EXPECT_THAT(this->m_Granted, ElementsAre("GemCart"));
    EXPECT_THAT(Analytics::Take(), IsEmpty());
    EXPECT_NE(ReadFile(ledger), whilePending);
}

TYPED_TEST(BothManagers, AnotherProductsResultLeavesThePurchaseUnderWay) {
    this->OpenShop();
    // The purchase of GemPouch stays open for the rest of the test, so every result below is for a
    // product nobody is waiting for.
    this->Script(R"({"calls": {"InitiatePurchase": {"outcome": "never"}}})");
    this->Buy("GemPouch");
    Analytics::Take();

    Store::Product other;
    other.definition.id = "GemCart";
    other.transactionID = "1";
    this->shop().OnPurchaseFailed(other, Store::PurchaseFailureReason::Unknown);
    EXPECT_THAT(Analytics::Take(), ElementsAre("PurchaseFailed/GemCart+"));
    // A payment for another product is still granted, under that product's own id.
    this->shop().ProcessPurchase(other);
    EXPECT_THAT(this->m_Granted, ElementsAre("GemCart"));

    other.definition.id = "Withdrawn";
    other.transactionID = "2";
    this->shop().ProcessPurchase(other);
    EXPECT_TRUE(this->m_Log.Has("Invalid Config Key: Withdrawn"));
    // Neither foreign result nor the unknown product may clear the open purchase, so a new one is
    // refused.
    EXPECT_FALSE(this->Starts("NoAds"));
}

TYPED_TEST(BothManagers, AFailedGrantFreesTheManagerAndComesAgainAtTheNextStart) {
    this->OpenShop();
    this->m_FailGrant = [] { throw std::runtime_error("No room"); };
    this->Buy("GemCart");
    EXPECT_TRUE(this->m_Log.Has("purchaseNo room"));
    // An exception not derived from std::exception must be caught as well; it is logged with a
    // fixed text because it has no message.
    this->m_FailGrant = [] { throw 42; };
    this->Buy("NoAds");
    EXPECT_TRUE(this->m_Log.Has("purchaseUnknown exception"));
    this->m_FailGrant = nullptr;
    this->Buy("GemPouch");
    this->Reopen();
    // The first reopening delivers the two failed grants, after GemPouch in the expected list. The
    // second shows that they were completed and do not come a third time.
    this->Reopen();
    EXPECT_THAT(this->m_Granted, ElementsAre("GemPouch", "GemCart", "NoAds"));
}

TYPED_TEST(BothManagers, AStoreThatDoesNotOpenIsTriedEveryTenSeconds) {
    int opened = 0;
    EventSystem::S().Register(SDKEventID::OnPurchaseInitSuccess, [&] { ++opened; });
    this->Script(R"({"outcome": "fail", "products": [{"id": "no_ads", "price": "3 EUR"}]})");
    this->OpenShop();
    // OpenShop has used one second, so 15 have passed: the attempts at 0 and 10 seconds have
    // failed, which makes two.
    this->RunSeconds(14);
    EXPECT_THAT(Analytics::Take(), testing::Contains("ProductRequestFailed+").Times(2));
    EXPECT_FALSE(this->Starts("NoAds"));
    EXPECT_TRUE(this->m_Log.Has("Purchase Not Init "));

    // Changes the outcome alone; the product list from the earlier script stays in force, as the
    // price checked below shows.
    this->Script(R"({"outcome": "succeed"})");
    this->RunSeconds(30);
    // Calling Init on an open shop must not open it again, hence the count of one.
    this->shop().Init();
    this->RunSeconds(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(this->Row("NoAds").localPriceString(), "3 EUR");
    // The store does not offer GemCart, so it has no price and cannot be bought, though the table
    // has a row for it.
    EXPECT_EQ(this->Row("GemCart").localPriceString(), "");
    EXPECT_FALSE(this->Starts("GemCart"));
    EXPECT_TRUE(this->m_Log.Has("No Product has IDGemCart"));
}

using StoreIapMgrTest = ShopTest<StoreIapMgr>;

TEST_F(StoreIapMgrTest, WaitsForALateResultAndRestoresNothing) {
    OpenShop();
    Script(R"({"calls": {"ProcessPurchase": {"delay": 40}}})");
    Buy("GemCart");
    // After 31 seconds this manager is still waiting; it does not give up on the purchase as
    // PurchaseMgr does after about 20. The result comes after 40, and only then can another
    // purchase start.
    RunSeconds(30);
    EXPECT_FALSE(Starts("GemPouch"));
    RunSeconds(10);
    EXPECT_THAT(m_Granted, ElementsAre("GemCart"));
    EXPECT_TRUE(Starts("GemPouch"));
    // Restore is refused outright, and its callback must not be called.
    EXPECT_FALSE(shop().Restore([](bool) { ADD_FAILURE(); }));
}

using PurchaseMgrTest = ShopTest<PurchaseMgr>;

TEST_F(PurchaseMgrTest, TheGuardRunsOnScaledTimeAndALateResultKeepsItsOwnGoods) {
    int refused = 0;
    EventSystem::S().Register(SDKEventID::OnPurchaseProgressing, [&] { ++refused; });
    OpenShop();
    Script(R"({"calls": {"ProcessPurchase": {"delay": 60}}})");
    Buy("GemCart");
    // The guard that frees the manager stands still while the time scale is 0, but the store's
    // delay goes on. After the next two calls 49 seconds have passed for the store and 19 for the
    // guard, so the purchase still blocks.
    Time::setTimeScale(0);
    RunSeconds(30);
    Time::setTimeScale(1);
    RunSeconds(18);
    EXPECT_FALSE(Starts("GemPouch"));
    EXPECT_EQ(refused, 1);

    // The guard now stands at 21 seconds and has let go, although the result for GemCart is still
    // due.
    RunSeconds(2);
    EXPECT_TRUE(Starts("GemPouch"));
    // GemCart arrives about 60 seconds after its purchase and is granted under its own name. It
    // must not end the wait for GemPouch, whose guard is at 15 seconds, so NoAds is refused until
    // 6 more have passed.
    RunSeconds(15);
    EXPECT_THAT(m_Granted, ElementsAre("GemCart"));
    EXPECT_FALSE(Starts("NoAds"));
    RunSeconds(6);
    EXPECT_TRUE(Starts("NoAds"));
    // GemPouch was started at second 51 and is due at about 111; this runs to 117, before the
    // result for NoAds.
    RunSeconds(45);
    EXPECT_THAT(m_Granted, ElementsAre("GemCart", "GemPouch"));
}

TEST_F(PurchaseMgrTest, PaymentsThatCannotBeReadNowEndTheRunAndAreNeverWrittenOver) {
    namespace fs = std::filesystem;
    OpenShop();
    Script(R"({"calls": {"ProcessPurchase": {"outcome": "never"}}})");
    Buy("GemCart");
    const fs::path ledger = dataFolder() / "store.json";
    const std::string pending = ReadFile(ledger).value();

    Restart();
    // Leaves the ledger writable but not readable, so a program that took the failed read for an
    // empty ledger could overwrite the open payment.
    fs::permissions(ledger, fs::perms::owner_write);
    std::optional<std::string> failure;
    {
        const Testing::FileModesHold modes;
        OpenShop();
        Buy("GemPouch");
        // Copied while the modes still hold; the purchase just above must not have replaced the
        // failure or written the file.
        failure = Application::S().failure;
    }
    QuitEngine();
    // Read permission has to come back before the test can compare the contents.
    fs::permissions(ledger, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_THAT(failure,
                testing::Optional(testing::EndsWith(
                    ledger.string() + ": Permission denied. Nothing was changed: mend that, and start again.")));
    EXPECT_THAT(m_Granted, IsEmpty());
    EXPECT_EQ(ReadFile(ledger), pending);

    // Something that is no file is set aside like a damaged one.
    fs::remove(ledger);
    // Opening a FIFO for reading normally blocks until a writer appears, so the ledger's type has
    // to be noticed for the shop to start at all. The FIFO ends up under the .damaged name, and
    // selling goes on with a new ledger.
    ASSERT_EQ(mkfifo(ledger.c_str(), 0600), 0);
    Reopen();
    Buy("GemPouch");
    EXPECT_THAT(m_Granted, ElementsAre("GemPouch"));
    EXPECT_EQ(fs::status(ledger.string() + ".damaged").type(), fs::file_type::fifo);
    EXPECT_FALSE(Application::S().failure);
}

TEST_F(PurchaseMgrTest, PaymentsThatThereIsNoMemoryToReadOrDecodeEndTheRunAndAreNeverWrittenOver) {
    namespace fs = std::filesystem;
    using Testing::AllocationFault;
    const fs::path ledger = dataFolder() / "store.json";
    // Long texts rather than a long list, which the JSON library frees with a block that, refused, ends the process.
    std::string payments;
    for (int i = 0; i < 3; ++i) {
        payments += (i ? R"(,{"transaction":")" : R"([{"transaction":")") + std::to_string(i) + R"(","product":")" +
                    std::string(200000, 'x') + R"(","pending":false})";
    }
    // The loop leaves the array open, so the closing bracket is added here and again in each
    // comparison below.
    ReplaceFile(ledger, payments + "]");
    constexpr std::size_t kLarge = 64 * 1024;
    int blocks = 0;
    {
        // A first reading with nothing refused counts the large allocations, which gives the
        // number of places where memory can run out.
        const AllocationFault counting(kLarge, AllocationFault::kNone);
        const Store::Ledger reading;
        blocks = counting.count();
        ASSERT_EQ(reading.payments().size(), 3U);
    }
    // There are three payments with 200000 characters each, so a count below three would mean that
    // the limit misses the texts.
    ASSERT_GT(blocks, 2);

    // Refuses a different large block on each pass, so the shortage strikes once at every counted
    // step of reading and decoding.
    for (int nth = 1; nth <= blocks; ++nth) {
        Restart();
        std::optional<std::string> failure;
        {
            const AllocationFault fault(kLarge, nth);
            OpenShop();
            // Guards against an empty pass: without a refused block the checks below would prove
            // nothing.
            EXPECT_TRUE(fault.failed());
            Buy("GemPouch");
            failure = Application::S().failure;
        }
        QuitEngine();
        EXPECT_THAT(failure, testing::Optional(testing::HasSubstr(ledger.string() + ": Cannot allocate memory")))
            << nth;
        EXPECT_THAT(m_Granted, IsEmpty());
        // Running out of memory says nothing about the file, so the ledger must stay as it was and
        // must not be set aside as damaged.
        EXPECT_EQ(ReadFile(ledger), payments + "]") << nth;
        EXPECT_FALSE(fs::exists(ledger.string() + ".damaged")) << nth;
    }
}

TEST_F(PurchaseMgrTest, RestoringGrantsWhatThisInstallationHasNotHad) {
    int succeeded = 0;
    const auto restore = [&] {
        EXPECT_TRUE(shop().Restore([&](bool result) { succeeded += result; }));
        RunSeconds(1);
    };
    // Before the shop is open there is nothing to restore from, and the call is refused.
    EXPECT_FALSE(shop().Restore({}));
    OpenShop();
    Buy("GemCart");
    Buy("NoAds");
    m_Granted.clear();
    restore();
    EXPECT_THAT(m_Granted, IsEmpty());

    // The record of granted transactions is kept in the preferences. Wiping them makes this look
    // like a new installation, while the store still knows its payments.
    Prefs::DeleteAll();
    Reopen();
    restore();
    Reopen();
    restore();
    // NoAds comes back once, and the third restore adds nothing because its grant is on record
    // again. GemCart, already used up, does not return.
    EXPECT_THAT(m_Granted, ElementsAre("NoAds"));
    // Every restore reports success, including those that had nothing new to grant.
    EXPECT_EQ(succeeded, 3);
}

TEST_F(PurchaseMgrTest, AppleSellsByItsOwnIds) {
    EXPECT_FALSE(PurchaseDefine::NeedRestoreButton());
    StandIns::ApplyScript(R"({"host": {"platform": "IPhone"}})");
    // NoAds is listed under its Apple id. GemCart is listed under an id that this platform does
    // not use, so it is not found and cannot be bought.
    Script(
        R"({"products": [{"id": "oreloop.no_ads", "price": "$3", "payouts": []}, {"id": "gem_cart", "price": "$5"}]})");
    OpenShop();
    EXPECT_TRUE(PurchaseDefine::NeedRestoreButton());
    EXPECT_TRUE(shop().CheckItemHadCharged("NoAds"));
    EXPECT_FALSE(Starts("GemCart"));
    Buy("NoAds");
    EXPECT_THAT(m_Granted, ElementsAre("NoAds"));
    // An empty callback is accepted.
    EXPECT_TRUE(shop().Restore({}));
}

TEST_F(PurchaseMgrTest, AStoreWithoutExtensionsSellsButNeitherDefersAloudNorRestores) {
    int opened = 0;
    EventSystem::S().Register(SDKEventID::OnPurchaseInitSuccess, [&] { ++opened; });
    StandIns::ApplyScript(R"({"host": {"platform": "IPhone"}})");
    Script(R"({"extensions": false, "buyer": "defer",
               "products": [{"id": "oreloop.rail_pass", "price": "$4", "introductoryPrice": "$1"}]})");
    OpenShop();
    EXPECT_EQ(opened, 1);

    Buy("RailPass");
    EXPECT_THAT(m_Granted, ElementsAre("RailPass"));
    EXPECT_FALSE(m_Log.Has("Purchase deferred"));
    ASSERT_EQ(shop().SubscriptionManagerDic().size(), 1U);
    // The introductory price in the script is not passed on, because it comes by way of the
    // extensions.
    EXPECT_EQ(shop().SubscriptionManagerDic().at("oreloop.rail_pass").introductoryPrice, "");

    EXPECT_FALSE(shop().Restore([](bool) { ADD_FAILURE(); }));
    RunSeconds(1);
    // The refusal must come from the manager itself, before any call reaches the store.
    EXPECT_THAT(Testing::RecordedCalls("store", "RestoreTransactions"), IsEmpty());
}

TEST_F(PurchaseMgrTest, ASubscriptionIsKnownAtOnceAndAtTheNextStart) {
    OpenShop();
    EXPECT_EQ(shop().GetSubscriptionManager(Row("RailPass")), nullptr);
    Buy("RailPass");
    EXPECT_NE(shop().GetSubscriptionManager(Row("RailPass")), nullptr);

    Restart();
    int loaded = 0;
    // Registered after the restart and before the shop opens, since subscriptions are loaded
    // during opening.
    EventSystem::S().Register(SDKEventID::OnSubscriptionLoaded, [&] { ++loaded; });
    Script(R"({"products": [{"id": "rail_pass", "price": "$4", "introductoryPrice": "$1"}]})");
    OpenShop();
    EXPECT_EQ(loaded, 1);
    const Store::SubscriptionInfo* info = shop().GetSubscriptionManager(Row("RailPass"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->introductoryPrice, "$1");
    // The subscription is known again without a second grant.
    EXPECT_THAT(m_Granted, ElementsAre("RailPass"));

    const std::string transaction = ParseJson(ReadFile(dataFolder() / "store.json").value())[0]["transaction"];
    // Buffered entries must be written out first; otherwise the transaction id could be missing
    // from the file merely because it had not been saved yet.
    Journal::Flush();
    EXPECT_FALSE(Text::Contains(ReadFile(dataFolder() / "services.jsonl").value(), transaction));
    EXPECT_FALSE(m_Log.Has(transaction));
}

TEST_F(PurchaseMgrTest, AReceiptThatSaysTooLittleIsNotAvailable) {
    // The receipt holds its payload as JSON text inside JSON, and the payload does the same with
    // its json field and developerPayload. Each dump adds one such layer, and the Google cases
    // fail one layer deeper each time.
    const auto google = [](const Json& payload) {
        return Json{{"Store", "GooglePlay"}, {"Payload", payload.dump()}}.dump();
    };
    const auto developer = [&](const char* text) {
        return google({{"json", Json{{"developerPayload", text}}.dump()}});
    };
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"[1", false},
        {R"({"Store": "AppleAppStore"})", false},
        {R"({"Store": "AppleAppStore", "Payload": null})", false},
        {R"({"Store": 7, "Payload": ""})", false},
        {R"({"Store": "Other", "Payload": ""})", false},
        {R"({"Store": "AmazonApps", "Payload": ""})", true},
        {R"({"Store": "GooglePlay", "Payload": "{"})", false},
        {google({{"json", 5}}), false},
        {google({{"json", "{}"}}), false},
        {developer("not json"), false},
        {developer(R"({"is_free_trial": true})"), false},
        {developer(R"({"is_free_trial": false, "has_introductory_price_trial": false})"), true}};
    // The receipt is printed on failure, since the cases share one check.
    for (const auto& [receipt, available] : cases) {
        EXPECT_EQ(PurchaseMgr::checkIfProductIsAvailableForSubscriptionManager(receipt), available) << receipt;
    }
}

TEST_F(PurchaseMgrTest, TheListOfKeysIsBuiltOnce) {
    const std::string head = "\t\nstring\tstring\nId\tAndroidKey\n";
    TDPurchaseTable::Parse(head + "One\ta\nTwo\tb\n");
    EXPECT_EQ(TDPurchaseTable::GetAllKeyJson(), R"(["a","b"])");
    TDPurchaseTable::Reload(head + "Three\tc\nFour\tc\n");
    // The list was built by the first call and survives the reload, while the lookups by key below
    // already use the new rows.
    EXPECT_EQ(TDPurchaseTable::GetAllKeyJson(), R"(["a","b"])");
    // Two rows share the key c, and the first of them is found.
    EXPECT_EQ(TDPurchaseTable::GetPurchaseDataByKey("c"), &Row("Three"));
    EXPECT_EQ(TDPurchaseTable::GetPurchaseDataByKey("a"), nullptr);
}

}  // namespace
}  // namespace Torvik
