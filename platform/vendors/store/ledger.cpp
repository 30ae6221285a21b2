#include "platform/vendors/store/ledger.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/files/files.h"
#include "platform/base/values/json_fields.h"
#include "platform/host/host.h"

namespace Platform::Store {
namespace {

std::filesystem::path LedgerFile() {
    return Host::dataFolder() / "store.json";
}

/// Not counted, so that no id comes again after the file has been lost.
std::string NewTransactionID() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

}  // namespace

Ledger::Ledger() {
    try {
        if (const auto text = ReadFile(LedgerFile())) FromJsonText(*text, m_Payments);
    } catch (const DataError&) {
        m_Payments.clear();
        LogSink::Write(LogType::Warning,
                       "The store's payments are damaged, and kept as " + MoveAside(LedgerFile()).string());
    }
}

Payment Ledger::Pay(const std::string& storeSpecificId) {
    std::vector<Payment> payments = m_Payments;
    payments.push_back({NewTransactionID(), storeSpecificId});
    Replace(std::move(payments));
    return m_Payments.back();
}

bool Ledger::Complete(std::string_view transactionID) {
    std::vector<Payment> payments = m_Payments;
    const auto payment = std::ranges::find(payments, transactionID, &Payment::transactionID);
    if (payment == payments.end() || !payment->pending) return false;
    payment->pending = false;
    Replace(std::move(payments));
    return true;
}

void Ledger::Replace(std::vector<Payment> payments) {
    ReplaceFile(LedgerFile(), ToJsonText(payments));
    m_Payments = std::move(payments);
}

}  // namespace Platform::Store
