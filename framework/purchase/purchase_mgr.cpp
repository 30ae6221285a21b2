/*
 * Runs purchases for the game and keeps what the store tells of subscriptions. DoPurchase starts
 * one and sets a guard timer; the result comes back through ProcessPurchase or OnPurchaseFailed,
 * and both end the purchase and its timer through EndPurchaseOf. OnInitialized fills the list of
 * products with payouts and the map of subscriptions, which later payments update. A receipt is
 * JSON that can hold further JSON as text, and it is checked layer by layer before a
 * SubscriptionInfo is made.
 */
#include "framework/purchase/purchase_mgr.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/sdk_event_id.h"
#include "platform/base/values/json_fields.h"
#include "platform/host/runtime_platform.h"

namespace Torvik {
namespace {

constexpr double kGuardSeconds = 20;

/// Null for what is no JSON.
Json ParseOrNull(std::string_view text) {
    // A null value contains no key, so callers can test for fields without asking first whether
    // the parse worked.
    try {
        return ParseJson(text);
    } catch (const DataError&) {
        return {};
    }
}

/// The JSON that stands as a text under `key`.
Json Unwrap(const Json& json, const char* key) {
    // A missing key makes at throw, so callers test with contains first. A value that is no text
    // gives null.
    const Json& text = json.at(key);
    return text.is_string() ? ParseOrNull(text.get_ref<const std::string&>()) : Json();
}

// Returns false so that a check can log and fail in one statement.
bool TooLittle(std::string_view detail = {}) {
    Log::i("The product receipt does not contain enough information{0}", detail);
    return false;
}

// Opens two nested texts: "json" within the payload, then "developerPayload" within that.
bool TellsOfTrials(const Json& googlePlayPayload) {
    if (!googlePlayPayload.contains("json")) return TooLittle(", the 'json' field is missing");
    const Json purchase = Unwrap(googlePlayPayload, "json");
    if (!purchase.contains("developerPayload")) return TooLittle(", the 'developerPayload' field is missing");
    const Json trials = Unwrap(purchase, "developerPayload");
    // The two fields need only be present; their values do not matter here.
    if (trials.contains("is_free_trial") && trials.contains("has_introductory_price_trial")) return true;
    return TooLittle(", the product is not purchased using 1.19 or later");
}

}  // namespace

void PurchaseMgr::DoPurchase(std::string_view id) {
    if (m_IsPurchaseInProgress) {
        // StartPurchase then refuses, and the return below leaves the timer of the running
        // purchase alone.
        EventSystem::S().Send(SDKEventID::OnPurchaseProgressing);
    }
    if (!StartPurchase(id)) return;
    // A timer left from an earlier purchase would otherwise free the manager in the middle of this
    // one.
    CleanCancelTimer();
    m_PurchaseCancelTimer = Timer::S().Post2Scale({this, &PurchaseMgr::OnPurchaseCancelTimeout}, kGuardSeconds);
}

bool PurchaseMgr::Restore(Delegate<void(bool)> callback) {
    const bool onIPhone = Host::runtimePlatform() == RuntimePlatform::IPhone;
    // Both pointers are null until Connect has run, which is why an early call returns false and
    // never uses the callback.
    Store::IStoreExtensions* store = onIPhone ? m_AppleExtensions.get() : m_GooglePlayStoreExtensions.get();
    if (store) store->RestoreTransactions(std::move(callback));
    return store != nullptr;
}

bool PurchaseMgr::CheckItemHadCharged(std::string_view key) const {
    return std::ranges::find(m_PurchasedKeysList, key) != m_PurchasedKeysList.end();
}

const Store::SubscriptionInfo* PurchaseMgr::GetSubscriptionManager(const TDPurchase& data) const {
    if (static_cast<Store::ProductType>(data.productType()) != Store::ProductType::Subscription) return nullptr;
    const auto found = m_SubscriptionManagerDic.find(data.androidKey());
    // Points into the map. Other insertions leave it valid, and a new receipt for the same id
    // overwrites what it points to.
    if (found != m_SubscriptionManagerDic.end()) return &found->second;
    Log::w("this item is not a Subscription : {0}", data.androidKey());
    return nullptr;
}

bool PurchaseMgr::checkIfProductIsAvailableForSubscriptionManager(std::string_view receipt) {
    const Json json = ParseOrNull(receipt);
    if (!json.contains("Store") || !json.contains("Payload")) return TooLittle();
    const Json& store = json.at("Store");
    // Only Google Play's payload is opened; for the other stores named below it is enough that it
    // is a text. So {"Store": "AppleAppStore", "Payload": ""} passes.
    if (!json.at("Payload").is_string()) return false;
    if (store == "GooglePlay") return TellsOfTrials(Unwrap(json, "Payload"));
    return store == "AppleAppStore" || store == "AmazonApps" || store == "MacAppStore";
}

void PurchaseMgr::OnInitialized(std::shared_ptr<Store::IStoreController> controller,
                                const Store::Extensions& extensions) {
    Log::i("purchase OnInitialized");
    // First, because the lines below use the controller and Apple's extensions, which it sets.
    Connect(std::move(controller), extensions);
    if (m_AppleExtensions) m_AppleExtensions->RegisterPurchaseDeferredListener(&OnDeferred);
    for (const Store::Product& product : m_Controller->products()) {
        if (product.definition.payouts) m_PurchasedKeysList.push_back(product.definition.id);
        LoadSubscription(product);
    }
    // Sent after the loop, so that listeners find the whole map. It comes before
    // OnPurchaseInitSuccess, and not at all when no subscription was recorded.
    if (!m_SubscriptionManagerDic.empty()) EventSystem::S().Send(SDKEventID::OnSubscriptionLoaded);
    EventSystem::S().Send(SDKEventID::OnPurchaseInitSuccess);
}

void PurchaseMgr::OnInitializeFailed(Store::InitializationFailureReason error) {
    using enum Store::InitializationFailureReason;
    // The reason decides only the line in the log; the base class tries again after each of them.
    switch (error) {
        case PurchasingUnavailable: Log::i("Billing disabled!"); break;
        case NoProductsAvailable: Log::i("No products available for purchase!"); break;
        case AppNotKnown: Log::e("Is your App correctly uploaded on the relevant publisher console?"); break;
    }
    Log::i("purchase OnInitializeFailed");
    AbstractStoreMgr::OnInitializeFailed(error);
}

void PurchaseMgr::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) {
    // Comes first, so that the manager is free whatever the reason. A failure of some other
    // product leaves the running purchase as it is.
    EndPurchaseOf(product);
    if (reason == Store::PurchaseFailureReason::UserCancelled) {
        Log::i("purchase failed UserCancelled");
        DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::PURCHASE_CANCEL, product.definition.id);
    } else {
        Log::i("purchase failed p{0}", reason);
        DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::PURCHASE_FAILED, product.definition.id);
    }
}

void PurchaseMgr::Process(const Store::Product& product) {
    if (product.definition.type == Store::ProductType::Subscription) {
        Log::i("purchase type{0}", product.definition.type);
        // Recorded before the grant, so that a listener of OnPurchaseSuccess finds the
        // subscription in the map. A receipt that says too little does not stop the grant.
        if (const Store::SubscriptionInfo* info = RecordSubscription(product)) {
            Log::i("intro_json{0}", info->introductoryPrice);
            Log::i("purchase info{0}", *info);
        }
    }
    DoPurchaseSuccessTask(product);
    Log::i("ProcessPurchase complete");
    // Also reached when the payment had been granted before, so that a repeated report gets
    // settled. An exception from the grant skips it, and the payment stays pending.
    m_Controller->ConfirmPendingPurchase(product);
}

void PurchaseMgr::AnnounceSuccess(const TDPurchase& row, const Store::Product& product) {
    DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::PURCHASE_SUCCESS, row.id());
    EventSystem::S().Send(SDKEventID::OnPurchaseSuccess, row, product);
}

void PurchaseMgr::ReInitPurchaseInfo(int) {
    Log::i("purchase OnInitializeFailed ReInitPurchaseInfo");
    Init();
}

void PurchaseMgr::OnDeferred(const Store::Product& product) {
    Log::i("Purchase deferred: {0}", product.definition.id);
}

void PurchaseMgr::OnPurchaseCancelTimeout(int) {
    // Lets the next purchase start. A late result is still processed, since ProcessPurchase does
    // not look at this flag.
    m_IsPurchaseInProgress = false;
    CleanCancelTimer();
}

void PurchaseMgr::CleanCancelTimer() {
    // The member is -1 before Cancel runs, and -1 means no timer, so a second call does nothing.
    if (m_PurchaseCancelTimer > 0) Timer::S().Cancel(std::exchange(m_PurchaseCancelTimer, -1));
}

void PurchaseMgr::LoadSubscription(const Store::Product& product) {
    if (product.receipt.empty()) {
        Log::i("the product should have a valid receipt{0}", product);
    } else if (product.definition.type != Store::ProductType::Subscription) {
        Log::i("the product is not a subscription product");
    } else if (const Store::SubscriptionInfo* info = RecordSubscription(product)) {
        Log::i("Purchase _ if {0}", info->productId);
    }
}

const Store::SubscriptionInfo* PurchaseMgr::RecordSubscription(const Store::Product& product) {
    if (!checkIfProductIsAvailableForSubscriptionManager(product.receipt)) {
        Log::i(
            "This product is not available for SubscriptionManager class, only products that are purchase by 1.19+ SDK "
            "can use this class.");
        return nullptr;
    }
    const Store::SubscriptionInfo info(product, IntroductoryPriceOf(product));
    // A newer receipt replaces the entry of the same subscription. The result is the address of
    // the entry in the map, not of the local copy.
    return &m_SubscriptionManagerDic.insert_or_assign(info.productId, info).first->second;
}

std::string PurchaseMgr::IntroductoryPriceOf(const Store::Product& product) const {
    if (!m_AppleExtensions) return {};
    // Looked up by the id that the store uses, not by the table's.
    return m_AppleExtensions->GetIntroductoryPriceDictionary()[product.definition.storeSpecificId];
}

}  // namespace Torvik
