#include "platform/vendors/store/ledger.h"

#include <algorithm>
#include <new>
#include <random>

#include <fmt/format.h>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/files/files.h"
#include "platform/base/values/json_fields.h"
#include "platform/engine/application.h"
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

/// Throws FileError for a file that cannot be read just now, also for want of memory.
std::vector<Payment> ReadPayments() {
    std::vector<Payment> payments;
    try {
        if (const auto text = ReadFile(LedgerFile())) FromJsonText(*text, payments);
    } catch (const std::bad_alloc&) {
        throw NoMemoryToRead(LedgerFile());
    }
    return payments;
}

}  // namespace

Ledger::Ledger() {
    try {
        m_Payments = ReadPayments();
    } catch (const FileError& error) {
        // Payments written now would take the place of those that the file may well hold.
        m_LeftUnread = true;
        Application::Fail(LeftUnread(error));
    } catch (const DataError& error) {
        SetAside(error);
    } catch (const NotAFileError& error) {
        SetAside(error);
    }
}

void Ledger::SetAside(const std::exception& damage) {
    m_Payments.clear();
    const std::filesystem::path file = LedgerFile();
    LogSink::Write(LogType::Warning, fmt::format("The store's payments {} are damaged ({}), and kept as {}",
                                                 file.string(), damage.what(), MoveAside(file).string()));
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
    if (m_LeftUnread) throw FileError(LedgerFile().string() + " could not be read, so it is not written over");
    ReplaceFile(LedgerFile(), ToJsonText(payments));
    m_Payments = std::move(payments);
}

}  // namespace Platform::Store
