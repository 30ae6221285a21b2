/*
 * Opens the store and carries a payment from report to grant. Init hands the store the table's
 * products and this object as the listener; a failure leads back to Init through a timer.
 * StartPurchase marks one purchase as running, and ProcessPurchase ends it, then leaves the work
 * to the subclass's Process. A preference for the transaction keeps a payment from being granted
 * twice, and an exception on the way keeps it pending.
 */
#include "framework/purchase/abstract_store_mgr.h"

#include "framework/core/log/log.h"
#include "framework/core/threads/thread_mgr.h"
#include "framework/core/time/timer.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

constexpr double kRetrySeconds = 10;

// By transaction and not by product, so that the same product can be bought and granted again.
std::string GrantedKey(const Store::Product& product) {
    return "PurchaseGranted_" + product.transactionID;
}

}  // namespace

void AbstractStoreMgr::Init() {
    ThreadMgr::S().Init();
    // The controller is set in Connect, so after a failed start it is still null and Init may run
    // again.
    if (TDPurchaseTable::count() == 0 || m_Controller) return;

    Store::ConfigurationBuilder builder;
    for (const TDPurchase& row : TDPurchaseTable::dataList()) {
        builder.AddProduct(
            row.id(), static_cast<Store::ProductType>(row.productType()),
            {{Store::AppStore::GooglePlay, row.androidKey()}, {Store::AppStore::AppleAppStore, row.iOSKey()}});
    }
    Store::Initialize(m_Self, *this, builder);
}

void AbstractStoreMgr::OnInitializeFailed(Store::InitializationFailureReason) {
    const auto retryLater = [this] {
        const auto retry = [this](int tick) { ReInitPurchaseInfo(tick); };
        Timer::S().Post2Really({&m_Self, retry}, kRetrySeconds);
        DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::PURCHASE_PRODUCT_FAILED);
    };
    // The timer and the analytics are used from the main thread, whichever thread reports the
    // failure.
    ThreadMgr::S().mainThread().PostAction({&m_Self, retryLater});
}

Store::PurchaseProcessingResult AbstractStoreMgr::ProcessPurchase(const Store::Product& product) {
    // First, so that an error leaves the manager free, and a listener may start the next purchase.
    EndPurchaseOf(product);
    try {
        Process(product);
    } catch (...) {
        Log::e("purchase{0}", ExceptionText(std::current_exception()));
        // Passed on, since returning Complete would tell the store that the payment is dealt with.
        throw;
    }
    return Store::PurchaseProcessingResult::Complete;
}

void AbstractStoreMgr::LogReady() {
    Log::i("The purchase manager is ready.");
}

void AbstractStoreMgr::Connect(std::shared_ptr<Store::IStoreController> controller,
                               const Store::Extensions& extensions) {
    m_Controller = std::move(controller);
    m_GooglePlayStoreExtensions = extensions.googlePlay;
    m_AppleExtensions = extensions.apple;
    for (const TDPurchase& row : TDPurchaseTable::dataList()) {
        const Store::Product* product = m_Controller->WithID(row.id());
        // The store may not know a row's product; its price text is then empty.
        row.setLocalPriceString(product ? product->localizedPriceString : "");
    }
}

bool AbstractStoreMgr::StartPurchase(std::string_view id) {
    if (m_IsPurchaseInProgress) {
        Log::w("In Purchase progressing");
        return false;
    }
    if (!m_Controller) {
        Log::e("Purchase Not Init ");
        return false;
    }
    const Store::Product* product = m_Controller->WithID(id);
    if (!product) {
        Log::e("No Product has ID{0}", id);
        return false;
    }
    // Set before the store is called: should it answer within the call, EndPurchaseOf must already
    // find the id, or the flag would stay set.
    m_IsPurchaseInProgress = true;
    m_CurrentPurchasingID = id;
    m_Controller->InitiatePurchase(*product);
    DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::PURCHASE_REQUEST, id);
    return true;
}

void AbstractStoreMgr::EndPurchaseOf(const Store::Product& product) {
    // A payment from an earlier run may be reported while another product is being bought; that
    // purchase then stays under way.
    if (product.definition.id != m_CurrentPurchasingID) return;
    m_IsPurchaseInProgress = false;
    m_CurrentPurchasingID.clear();
    OnPurchaseEnded();
}

void AbstractStoreMgr::DoPurchaseSuccessTask(const Store::Product& product) {
    if (Prefs::HasKey(GrantedKey(product))) return;
    const TDPurchase* row = TDPurchaseTable::GetData(product.definition.id);
    if (!row) return Log::e("Invalid Config Key: {0}", product.definition.id);

    // A price of 499 is reported as 4.99.
    DataAnalysisMgr::S().Pay(row->price() / 100.0, row->itemNum());
    // If a listener throws here, the transaction is not yet marked as granted, so its next report
    // tries again.
    AnnounceSuccess(*row, product);
    Prefs::SetInt(kPurchaseUserTag, 1);
    // On disk before the store hears of it: a payment that is still pending after a crash is not granted again.
    Prefs::SetInt(GrantedKey(product), 1);
    Prefs::Save();
}

}  // namespace Torvik
