#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "framework/purchase/abstract_store_mgr.h"

namespace Torvik {

/// The simpler purchase manager: it knows nothing of subscriptions, and waits for a result however long that takes. Its
/// OnPurchaseSuccess carries the TDPurchase alone.
class StoreIapMgr final : public TMonoSingleton<StoreIapMgr>, public AbstractStoreMgr {
public:
    static constexpr std::string_view kSingletonName = "StoreIapMgr";

    StoreIapMgr() : AbstractStoreMgr(static_cast<const Object&>(*this)) {}

    void OnSingletonInit() override { LogReady(); }
    void InitPurchseInfo() const {}

    void DoPurchase(const TDPurchase& data) { StartPurchase(data.id()); }
    /// It asks no store, and says so.
    bool Restore(const Delegate<void(bool)>& /*callback*/) const { return false; }

    void OnInitialized(std::shared_ptr<Store::IStoreController> controller,
                       const Store::Extensions& extensions) override;
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) override;

private:
    void Process(const Store::Product& product) override { DoPurchaseSuccessTask(product); }
    void AnnounceSuccess(const TDPurchase& row, const Store::Product& product) override;
};

}  // namespace Torvik
