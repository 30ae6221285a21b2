#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "framework/purchase/abstract_store_mgr.h"

namespace Torvik {

/// Sells the table's products, and keeps track of subscriptions. Its OnPurchaseSuccess carries the TDPurchase and the
/// Store::Product.
class PurchaseMgr final : public TMonoSingleton<PurchaseMgr>, public AbstractStoreMgr {
public:
    static constexpr std::string_view kSingletonPath = "PurchaseMgr";

    PurchaseMgr() : AbstractStoreMgr(static_cast<const Object&>(*this)) {}

    void OnSingletonInit() override { LogReady(); }
    void InitPurchaseInfo() const {}

    /// While another is under way it sends OnPurchaseProgressing instead. After 20 seconds of scaled time without a
    /// result the next may start; the result still counts when it comes.
    void DoPurchase(std::string_view id);
    void DoPurchase(const TDPurchase& data) { DoPurchase(data.id()); }
    /// Whether a store was asked; not before it has opened, nor if it offers no restoring. If so, `callback` gets its
    /// answer.
    bool Restore(Delegate<void(bool)> callback);

    /// Whether the product with that id has a list of payouts.
    [[nodiscard]] bool CheckItemHadCharged(std::string_view key) const;
    /// By the store's ids.
    [[nodiscard]] const std::map<std::string, Store::SubscriptionInfo>& SubscriptionManagerDic() const {
        return m_SubscriptionManagerDic;
    }
    /// Null unless the row is a subscription that the player has.
    [[nodiscard]] const Store::SubscriptionInfo* GetSubscriptionManager(const TDPurchase& data) const;
    /// Whether a receipt says enough for subscription information. One that is malformed does not.
    static bool checkIfProductIsAvailableForSubscriptionManager(std::string_view receipt);

    void OnInitialized(std::shared_ptr<Store::IStoreController> controller,
                       const Store::Extensions& extensions) override;
    void OnInitializeFailed(Store::InitializationFailureReason error) override;
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) override;

private:
    void Process(const Store::Product& product) override;
    void AnnounceSuccess(const TDPurchase& row, const Store::Product& product) override;
    void OnPurchaseEnded() override { CleanCancelTimer(); }
    void ReInitPurchaseInfo(int tick) override;

    static void OnDeferred(const Store::Product& product);
    void OnPurchaseCancelTimeout(int count);
    void CleanCancelTimer();
    void LoadSubscription(const Store::Product& product);
    /// Null if the receipt does not say enough.
    const Store::SubscriptionInfo* RecordSubscription(const Store::Product& product);
    /// Empty for none, and in a store without Apple's extensions, which alone know it.
    [[nodiscard]] std::string IntroductoryPriceOf(const Store::Product& product) const;

    std::map<std::string, Store::SubscriptionInfo> m_SubscriptionManagerDic;
    std::vector<std::string> m_PurchasedKeysList;
    int m_PurchaseCancelTimer = -1;
};

}  // namespace Torvik
