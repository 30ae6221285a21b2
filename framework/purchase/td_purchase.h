#pragma once

#include <mutex>

#include "framework/table/table.h"

namespace Torvik {

/// How a shop presents a product.
enum class PurchaseState { NORMAL, RECOMMAND, HOT, SOLDOUT, LIMITTIME };

/// A product for sale.
class TDPurchase {
public:
    static constexpr TableTraits kTable{.rowName = "TDPurchase", .fileName = "purchase"};

    void Describe(Fields& fields) {
        fields("Id", m_Id)("ItemID", m_ItemID)("ItemIcon", m_ItemIcon)("PurchaseState", m_PurchaseState);
        fields("ProductType", m_ProductType)("IsConsume", m_IsConsume)("Price", m_Price)("ServiceKey", m_ServiceKey);
        fields("ItemNum", m_ItemNum)("IOSKey", m_IOSKey)("AndroidKey", m_AndroidKey);
    }
    [[nodiscard]] const std::string& tableKey() const { return m_Id; }

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] int itemID() const { return m_ItemID; }
    [[nodiscard]] const std::string& itemIcon() const { return m_ItemIcon; }
    [[nodiscard]] int purchaseState() const { return m_PurchaseState; }
    [[nodiscard]] PurchaseState GetPurchaseState() const { return static_cast<PurchaseState>(m_PurchaseState); }
    /// A Store::ProductType.
    [[nodiscard]] int productType() const { return m_ProductType; }
    [[nodiscard]] bool isConsume() const { return m_IsConsume; }
    /// In hundredths of the currency's unit.
    [[nodiscard]] int price() const { return m_Price; }
    [[nodiscard]] const std::string& serviceKey() const { return m_ServiceKey; }
    [[nodiscard]] int itemNum() const { return m_ItemNum; }
    [[nodiscard]] const std::string& iOSKey() const { return m_IOSKey; }
    [[nodiscard]] const std::string& androidKey() const { return m_AndroidKey; }

    /// What the store asks for it; empty until the store has opened, and if it does not list the product. It is no
    /// part of the table's content: the store sets it on a row that is published already, while any thread may read.
    [[nodiscard]] std::string localPriceString() const { return m_LocalPriceString.get(); }
    void setLocalPriceString(std::string text) const { m_LocalPriceString.set(std::move(text)); }

private:
    /// A text that one thread may replace while others read it. A copy takes the text as it stands.
    class SharedText {
    public:
        SharedText() = default;
        SharedText(const SharedText& other) : m_Text(other.get()) {}
        SharedText& operator=(const SharedText& other) {
            set(other.get());
            return *this;
        }

        [[nodiscard]] std::string get() const {
            const std::lock_guard lock(m_Mutex);
            return m_Text;
        }
        void set(std::string text) {
            const std::lock_guard lock(m_Mutex);
            m_Text = std::move(text);
        }

    private:
        mutable std::mutex m_Mutex;
        std::string m_Text;
    };

    std::string m_Id;
    int m_ItemID = 0;
    std::string m_ItemIcon;
    int m_PurchaseState = 0;
    int m_ProductType = 0;
    bool m_IsConsume = false;
    int m_Price = 0;
    std::string m_ServiceKey;
    int m_ItemNum = 0;
    std::string m_IOSKey;
    std::string m_AndroidKey;
    mutable SharedText m_LocalPriceString;
};

class TDPurchaseTable : public Table<TDPurchase> {
public:
    /// A JSON list of the rows' keys, as the table had them at the first call.
    static const std::string& GetAllKeyJson();
    static const std::string& GetConfigKey(const TDPurchase& data) { return data.androidKey(); }
    /// The first row with that key, or null.
    static const TDPurchase* GetPurchaseDataByKey(std::string_view key);
};

}  // namespace Torvik
