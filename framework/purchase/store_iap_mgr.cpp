/*
 * Turns the store's callbacks into analytics reports and EventSystem messages. The steps of a
 * purchase stay in the base class: this code hands it the controller, ends a failed purchase
 * through it, and supplies the announcement of a successful one.
 */
#include "framework/purchase/store_iap_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/sdk_event_id.h"

namespace Torvik {

void StoreIapMgr::OnInitialized(std::shared_ptr<Store::IStoreController> controller,
                                const Store::Extensions& extensions) {
    // The controller is handed over before the event goes out, so listeners of
    // OnPurchaseInitSuccess run with the connection made.
    Connect(std::move(controller), extensions);
    EventSystem::S().Send(SDKEventID::OnPurchaseInitSuccess);
}

void StoreIapMgr::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) {
    EndPurchaseOf(product);
    DataAnalysisMgr& analysis = DataAnalysisMgr::S();
    if (reason == Store::PurchaseFailureReason::UserCancelled) {
        analysis.CustomEventWithAppsflyer(DataAnalysisDefine::PURCHASE_CANCEL, product.definition.id);
    }
    analysis.CustomEventWithAppsflyer(DataAnalysisDefine::PURCHASE_FAILED, product.definition.id);
}

void StoreIapMgr::AnnounceSuccess(const TDPurchase& row, const Store::Product&) {
    DataAnalysisMgr::S().CustomEventWithAppsflyer(DataAnalysisDefine::PURCHASE_SUCCESS, row.id());
    EventSystem::S().Send(SDKEventID::OnPurchaseSuccess, row);
}

}  // namespace Torvik
