/*
 * Chooses the app store from the platform the program runs on, and gathers the products to ask it
 * for. The store is fixed when a ConfigurationBuilder is made, since AddProduct picks the store's
 * id for a product at once. The enum names are here as well.
 */
#include "platform/vendors/store/store.h"

#include "platform/host/runtime_platform.h"

namespace Platform::Store {
namespace {

AppStore StoreOf(RuntimePlatform platform) {
    // Platforms other than Android and MacOS, desktop ones included, count as Apple's App Store.
    if (platform == RuntimePlatform::Android) return AppStore::GooglePlay;
    return platform == RuntimePlatform::MacOS ? AppStore::MacAppStore : AppStore::AppleAppStore;
}

}  // namespace

EnumMembers MembersOf(ProductType) {
    using enum ProductType;
    static constexpr EnumMember kMembers[] = {
        {Consumable, "Consumable"}, {NonConsumable, "NonConsumable"}, {Subscription, "Subscription"}};
    return kMembers;
}

EnumMembers MembersOf(AppStore) {
    using enum AppStore;
    // A receipt carries these names under "Store", so a changed name changes the receipts.
    static constexpr EnumMember kMembers[] = {
        {GooglePlay, "GooglePlay"}, {AppleAppStore, "AppleAppStore"}, {MacAppStore, "MacAppStore"}};
    return kMembers;
}

EnumMembers MembersOf(PurchaseFailureReason) {
    using enum PurchaseFailureReason;
    static constexpr EnumMember kMembers[] = {{PurchasingUnavailable, "PurchasingUnavailable"},
                                              {ExistingPurchasePending, "ExistingPurchasePending"},
                                              {ProductUnavailable, "ProductUnavailable"},
                                              {SignatureInvalid, "SignatureInvalid"},
                                              {UserCancelled, "UserCancelled"},
                                              {PaymentDeclined, "PaymentDeclined"},
                                              {DuplicateTransaction, "DuplicateTransaction"},
                                              {Unknown, "Unknown"}};
    return kMembers;
}

ConfigurationBuilder::ConfigurationBuilder() : m_AppStore(StoreOf(Host::runtimePlatform())) {}

void ConfigurationBuilder::AddProduct(const std::string& id, ProductType type,
                                      const std::map<AppStore, std::string>& storeIds) {
    const auto named = storeIds.find(m_AppStore);
    // With ids {GooglePlay: "gold_1"}, the product "gold" goes by "gold_1" on Android and by
    // "gold" on a Mac. The payouts are filled in from the store's listing when the connection
    // opens.
    m_Products.push_back({id, named == storeIds.end() ? id : named->second, type, std::nullopt});
}

}  // namespace Platform::Store
