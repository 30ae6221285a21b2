/*
 * Plays the store: it sells what the script lists, lets the scripted buyer decide, and keeps
 * payments in the ledger. Initialize opens a Connection, which stocks its products, hands itself
 * to the listener as controller and extensions, and then reports the pending payments. A purchase
 * goes from InitiatePurchase, perhaps by way of Defer, to Charge, which writes the payment down,
 * and on to Report, which asks the listener to process it. Answers come through Later, which keeps
 * the connection alive and drops the answer once the owner is gone.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/core/run_local.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/values/value_json.h"
#include "platform/host/stand_in.h"
#include "platform/vendors/store/ledger.h"
#include "platform/vendors/store/store.h"

namespace Platform::Store {
namespace {

constexpr StandIn kStore("store");

enum class Buyer { Approve, Cancel, Decline, Defer };

EnumMembers MembersOf(Buyer) {
    using enum Buyer;
    // The words that the script uses under "buyer".
    static constexpr EnumMember kMembers[] = {
        {Approve, "approve"}, {Cancel, "cancel"}, {Decline, "decline"}, {Defer, "defer"}};
    return kMembers;
}

struct Listing {
    void Describe(Fields& fields) {
        fields("id", id)("price", price)("introductoryPrice", introductoryPrice)("payouts", payouts);
    }

    std::string id;
    std::string price;
    std::string introductoryPrice;
    std::optional<std::vector<std::string>> payouts;
};

Ledger& ledger() {
    return RunLocal<Ledger>();
}

/// Google Play's payload is a JSON text in a JSON text in a JSON text.
std::string ReceiptOf(AppStore store, const Payment& payment) {
    // Built from the inside out: the trials become a string within the purchase, and the purchase
    // a string under "json". A reader has to parse once for each layer. For the other stores the
    // payload is just the store's product id.
    const Json trials{{"is_free_trial", false}, {"has_introductory_price_trial", false}};
    const Json purchase{{"productId", payment.storeSpecificId}, {"developerPayload", DumpJson(trials)}};
    const std::string payload =
        store == AppStore::GooglePlay ? DumpJson({{"json", DumpJson(purchase)}}) : payment.storeSpecificId;
    return DumpJson({{"Store", EnumName(store)}, {"TransactionID", payment.transactionID}, {"Payload", payload}});
}

/// One listener's connection to the store. Its products stay in place once it has opened.
class Connection final : public IStoreController,
                         public IAppleExtensions,
                         public std::enable_shared_from_this<Connection> {
public:
    // The owner is kept by id, so that it can be asked whether it still lives. The listener is a
    // bare reference, and may be called only while the owner does.
    Connection(const Object& owner, IStoreListener& listener, AppStore store)
        : m_Owner(owner.objectId()), m_Listener(listener), m_Store(store) {}

    void Open(const std::vector<ProductDefinition>& definitions) {
        kStore.Record("Initialize", {{"store", m_Store}, {"products", static_cast<int>(definitions.size())}});
        // The definitions are copied, because the builder may be gone when the answer comes.
        Later("Initialize", [this, definitions](bool succeeded) {
            if (!succeeded) return m_Listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            Stock(definitions);
            if (m_Products.empty())
                return m_Listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);

            // The listener gets the controller before the first payment is reported, as it may
            // need it to confirm one. If it throws here, the pending payments are still reported.
            Guarded([&] { m_Listener.OnInitialized(shared_from_this(), OfferedExtensions()); });
            ForEachPayment([this](Product& product, const Payment& payment) {
                if (payment.pending) Report(product, payment);
            });
        });
    }

    [[nodiscard]] const std::vector<Product>& products() const override { return m_Products; }

    [[nodiscard]] const Product* WithID(std::string_view id) const override {
        // ToText gives the application's own id, so the store's id finds nothing here. The pointer
        // leads into m_Products.
        const auto found = std::ranges::find(m_Products, id, &Product::ToText);
        return found == m_Products.end() ? nullptr : &*found;
    }

    void InitiatePurchase(const Product& wanted) override {
        kStore.Record("InitiatePurchase", {{"product", wanted.definition.storeSpecificId}});
        // The buyer's decision is read at the call, not at the answer. The product is copied, as
        // the caller's may not last that long.
        Later("InitiatePurchase", [this, wanted, buyer = kStore.Setting("buyer", Buyer::Approve)](bool succeeded) {
            using enum PurchaseFailureReason;
            // Looked up again, since Charge and Defer need the connection's own product and not
            // the caller's copy. An unknown product is reported as unavailable even when the call
            // failed.
            const auto product = std::ranges::find(m_Products, wanted.definition.id, &Product::ToText);
            if (product == m_Products.end()) return m_Listener.OnPurchaseFailed(wanted, ProductUnavailable);
            if (!succeeded) return m_Listener.OnPurchaseFailed(wanted, PurchasingUnavailable);
            switch (buyer) {
                case Buyer::Approve: return Charge(*product);
                case Buyer::Cancel: return m_Listener.OnPurchaseFailed(wanted, UserCancelled);
                case Buyer::Decline: return m_Listener.OnPurchaseFailed(wanted, PaymentDeclined);
                case Buyer::Defer: return Defer(*product);
            }
        });
    }

    void ConfirmPendingPurchase(const Product& product) override {
        // Goes by the transaction that was last attached to the product. Complete returns false
        // for a payment that is no longer pending, so a second confirmation records nothing.
        if (ledger().Complete(product.transactionID))
            kStore.Record("FinishTransaction", {{"product", product.definition.storeSpecificId}});
    }

    void RestoreTransactions(Delegate<void(bool)> callback) override {
        kStore.Record("RestoreTransactions");
        Later("RestoreTransactions", [this, callback = std::move(callback)](bool succeeded) {
            ForEachPayment([&](Product& product, const Payment& payment) {
                // Completed payments are reported again as well. After a failure none is, and the
                // callback just hears false.
                if (succeeded && IsKept(product)) Report(product, payment);
            });
            callback(succeeded);
        });
    }

    void RegisterPurchaseDeferredListener(Delegate<void(const Product&)> listener) override {
        m_OnDeferred = std::move(listener);
    }

    [[nodiscard]] std::map<std::string, std::string> GetIntroductoryPriceDictionary() const override {
        return m_IntroductoryPrices;
    }

private:
    static bool IsKept(const Product& product) { return product.definition.type != ProductType::Consumable; }

    /// Google Play's in Google Play alone and Apple's in every store, unless the script says none.
    Extensions OfferedExtensions() {
        if (!kStore.Setting("extensions", true)) return {};
        const std::shared_ptr<Connection> self = shared_from_this();
        // Both pointers share ownership of this one object, so a listener that holds either keeps
        // the whole connection.
        return {m_Store == AppStore::GooglePlay ? self : nullptr, self};
    }

    /// Keeps the connection until the answer, which is dropped if the listener has gone by then.
    void Later(std::string_view call, StandIn::Reply reply) {
        // The replies capture a bare this, which stays valid because self is held beside them.
        kStore.Answer(call, AnswerThread::Main, [self = shared_from_this(), reply = std::move(reply)](bool succeeded) {
            if (self->m_Owner.isAlive()) reply(succeeded);
        });
    }

    template <class Visit>
    void ForEachPayment(Visit visit) {
        // A copy, since a visit may complete one.
        for (const Payment& payment : std::vector(ledger().payments())) {
            const auto product = std::ranges::find_if(m_Products, [&](const Product& each) {
                return each.definition.storeSpecificId == payment.storeSpecificId;
            });
            // A payment for a product that is not in stock is passed over and stays in the ledger.
            // If two products share a store id, the first gets the payments.
            if (product != m_Products.end()) visit(*product, payment);
        }
    }

    void Stock(const std::vector<ProductDefinition>& definitions) {
        const auto listings = kStore.Setting<std::vector<Listing>>("products");
        for (ProductDefinition definition : definitions) {
            const auto listing = std::ranges::find(listings, definition.storeSpecificId, &Listing::id);
            // A product that the script does not list is left out, and WithID gives null for it.
            if (listing == listings.end()) continue;
            definition.payouts = listing->payouts;
            m_Products.push_back({std::move(definition), listing->price, {}, {}});
            if (!listing->introductoryPrice.empty()) m_IntroductoryPrices[listing->id] = listing->introductoryPrice;
        }
        ForEachPayment([this](Product& product, const Payment& payment) {
            // A completed consumable starts without a receipt, while a completed subscription
            // keeps its own. Payments come oldest first, so of two for one subscription the newer
            // receipt stays.
            if (payment.pending || IsKept(product)) Attach(product, payment);
        });
    }

    void Attach(Product& product, const Payment& payment) const {
        product.transactionID = payment.transactionID;
        product.receipt = ReceiptOf(m_Store, payment);
    }

    void Defer(Product& product) {
        // The reference outlives the wait because m_Products no longer changes after Stock. A
        // refusal reaches the listener as PaymentDeclined.
        Later("ApproveDeferred", [this, &product](bool approved) {
            approved ? Charge(product) : m_Listener.OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        });
        m_OnDeferred(product);
    }

    void Charge(Product& product) {
        using enum PurchaseFailureReason;
        // A pending payment blocks any product. Once it is completed, a consumable can be bought
        // again, while a product of another type fails as a duplicate.
        for (const Payment& earlier : ledger().payments()) {
            if (earlier.storeSpecificId != product.definition.storeSpecificId) continue;
            if (earlier.pending) return m_Listener.OnPurchaseFailed(product, ExistingPurchasePending);
            if (IsKept(product)) return m_Listener.OnPurchaseFailed(product, DuplicateTransaction);
        }
        Payment payment;
        // Written down before it is reported, so that a run that ends in between leaves it pending
        // for the next start. If it cannot be written, no payment is made and the listener hears
        // Unknown.
        if (!Guarded([&] { payment = ledger().Pay(product.definition.storeSpecificId); }))
            return m_Listener.OnPurchaseFailed(product, Unknown);
        Later("ProcessPurchase", [this, &product, payment](bool reported) {
            if (reported) Report(product, payment);
        });
    }

    void Report(Product& product, const Payment& payment) {
        // Comes first, as the listener reads the receipt and ConfirmPendingPurchase needs the
        // transaction id.
        Attach(product, payment);
        Guarded([&] {
            // The owner is checked again because an earlier payment in the same loop may have led
            // the listener to end it. A Pending result leaves the payment to a later
            // ConfirmPendingPurchase.
            if (m_Owner.isAlive() && m_Listener.ProcessPurchase(product) == PurchaseProcessingResult::Complete)
                ConfirmPendingPurchase(product);
        });
    }

    ObjectId m_Owner;
    IStoreListener& m_Listener;
    AppStore m_Store;
    std::vector<Product> m_Products;
    std::map<std::string, std::string> m_IntroductoryPrices;
    Delegate<void(const Product&)> m_OnDeferred;
};

}  // namespace

void Initialize(const Object& owner, IStoreListener& listener, const ConfigurationBuilder& builder) {
    // Nothing here keeps the connection: the waiting answer holds it, and later whatever the
    // listener has kept. It must be owned by a shared_ptr, or shared_from_this would throw.
    std::make_shared<Connection>(owner, listener, builder.appStore())->Open(builder.products());
}

}  // namespace Platform::Store
