#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/base/core/delegate.h"
#include "platform/vendors/store/product.h"

/// In-app purchasing, on the main thread. Under "store" in the script, the stand-in reads
///
///     "products"      what it sells: a list of {"id", "price", "introductoryPrice", "payouts"}, by the store's ids
///     "buyer"         "approve", "cancel", "decline" or "defer"
///     "extensions"    false for a store that offers neither Google Play's nor Apple's
///     "calls"         "Initialize", "RestoreTransactions", and the steps of a purchase: "InitiatePurchase" (the buyer
///                     decides), "ApproveDeferred" (somebody else does) and "ProcessPurchase" (a payment is reported)
///
/// It keeps the payments in store.json in the data folder, and reports each at every start until it is completed.
namespace Platform::Store {

enum class AppStore { GooglePlay, AppleAppStore, MacAppStore };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

EnumMembers MembersOf(AppStore);
EnumMembers MembersOf(PurchaseFailureReason);

class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Those of the configuration that the store lists.
    [[nodiscard]] virtual const std::vector<Product>& products() const = 0;
    /// Null for any other.
    [[nodiscard]] virtual const Product* WithID(std::string_view id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    /// Completes the product's payment. Throws FileError.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

/// What Google Play and Apple both offer.
class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;

    /// Reports the payment of everything that is not consumable again, and then calls back.
    virtual void RestoreTransactions(Delegate<void(bool succeeded)> callback) = 0;
};

class IAppleExtensions : public IStoreExtensions {
public:
    virtual void RegisterPurchaseDeferredListener(Delegate<void(const Product&)> listener) = 0;
    /// By the store's ids.
    [[nodiscard]] virtual std::map<std::string, std::string> GetIntroductoryPriceDictionary() const = 0;
};

/// What the store offers beyond the controller. Either may be null.
struct Extensions {
    /// Null in another store than Google Play.
    std::shared_ptr<IStoreExtensions> googlePlay;
    std::shared_ptr<IAppleExtensions> apple;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<IStoreController> controller, const Extensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    /// An exception is logged, and leaves the payment pending.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class ConfigurationBuilder {
public:
    /// Selects the store of the system that the program runs on.
    ConfigurationBuilder();

    /// In a store that `storeIds` does not name, the product goes by `id`.
    void AddProduct(const std::string& id, ProductType type, const std::map<AppStore, std::string>& storeIds);

    [[nodiscard]] AppStore appStore() const { return m_AppStore; }
    [[nodiscard]] const std::vector<ProductDefinition>& products() const { return m_Products; }

private:
    AppStore m_AppStore;
    std::vector<ProductDefinition> m_Products;
};

/// The listener is called on later frames, for as long as `owner` lives.
void Initialize(const Object& owner, IStoreListener& listener, const ConfigurationBuilder& builder);

}  // namespace Platform::Store
