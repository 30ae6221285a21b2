#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/values/fields.h"

namespace Platform::Store {

struct Payment {
    void Describe(Fields& fields) {
        fields("transaction", transactionID)("product", storeSpecificId)("pending", pending);
    }

    std::string transactionID;
    std::string storeSpecificId;
    bool pending = true;
};

/// The stand-in's memory of the player's account, which outlasts the run. A change that cannot be written throws
/// FileError and does not happen.
class Ledger {
public:
    /// A damaged file is kept aside. A file that cannot be read just now fails the run, and is never written over.
    Ledger();

    /// Oldest first.
    [[nodiscard]] const std::vector<Payment>& payments() const { return m_Payments; }
    Payment Pay(const std::string& storeSpecificId);
    /// Whether it was pending.
    bool Complete(std::string_view transactionID);

private:
    void SetAside(const std::exception& damage);
    void Replace(std::vector<Payment> payments);

    std::vector<Payment> m_Payments;
    bool m_LeftUnread = false;
};

}  // namespace Platform::Store
