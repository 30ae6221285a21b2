#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/text/enum_names.h"

namespace Platform::Store {

enum class ProductType { Consumable, NonConsumable, Subscription };

EnumMembers MembersOf(ProductType);

struct ProductDefinition {
    /// The application's own id.
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    std::optional<std::vector<std::string>> payouts;
};

struct Product {
    /// The id alone: a receipt does not belong in a log.
    [[nodiscard]] std::string ToText() const { return definition.id; }

    ProductDefinition definition;
    std::string localizedPriceString;
    /// Names one payment for good, however often it is reported. Empty, like the receipt, without a payment.
    std::string transactionID;
    /// A JSON text with "Store", "TransactionID" and "Payload".
    std::string receipt;
};

struct SubscriptionInfo {
    SubscriptionInfo(const Product& product, std::string introductoryPriceText)
        : productId(product.definition.storeSpecificId), introductoryPrice(std::move(introductoryPriceText)) {}

    [[nodiscard]] std::string ToText() const { return productId; }

    /// The store's id.
    std::string productId;
    /// Empty for none.
    std::string introductoryPrice;
};

}  // namespace Platform::Store
