#pragma once

#include "framework/purchase/td_purchase.h"
#include "platform/vendors/store/store.h"

namespace Torvik {

/// What the two purchase managers share: opening the store with the products of TDPurchaseTable, one purchase at a
/// time, and the grant.
///
/// Every payment that the store reports sends OnPurchaseSuccess once, whoever started it and however often it is
/// reported, so listen before Init. The listener hands out the goods and saves them before it returns. If it throws,
/// the payment stays pending and comes again at the next start.
class AbstractStoreMgr : public Store::IStoreListener {
public:
    /// The preference that is 1 once the player has paid for something.
    static constexpr std::string_view kPurchaseUserTag = "PurchaseUserTag";

    /// Does nothing while the table is empty, or once the store is open. A failure is tried again every 10 seconds.
    void Init();

    void OnInitializeFailed(Store::InitializationFailureReason error) override;
    Store::PurchaseProcessingResult ProcessPurchase(const Store::Product& product) final;

protected:
    /// `self` is the manager, with which its callbacks end.
    explicit AbstractStoreMgr(const Object& self) : m_Self(self) {}

    /// An exception leaves the payment pending.
    virtual void Process(const Store::Product& product) = 0;
    /// Tells the analytics and the game.
    virtual void AnnounceSuccess(const TDPurchase& row, const Store::Product& product) = 0;
    virtual void OnPurchaseEnded() {}
    virtual void ReInitPurchaseInfo(int /*tick*/) { Init(); }

    static void LogReady();
    /// Also gives the rows their price texts.
    void Connect(std::shared_ptr<Store::IStoreController> controller, const Store::Extensions& extensions);
    /// False, with a line in the log, if it cannot start now.
    bool StartPurchase(std::string_view id);
    /// Ends the purchase under way, if it is that product's.
    void EndPurchaseOf(const Store::Product& product);
    /// Grants the product's payment, unless that has been done in this run or an earlier one.
    void DoPurchaseSuccessTask(const Store::Product& product);

    std::shared_ptr<Store::IStoreController> m_Controller;
    /// Null if the store offers none.
    std::shared_ptr<Store::IAppleExtensions> m_AppleExtensions;
    /// Null unless Google Play is the store.
    std::shared_ptr<Store::IStoreExtensions> m_GooglePlayStoreExtensions;
    bool m_IsPurchaseInProgress = false;

private:
    const Object& m_Self;
    std::string m_CurrentPurchasingID;
};

}  // namespace Torvik
