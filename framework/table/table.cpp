/*
 * Holds the message code that the Table templates share; each table passes in only its static
 * traits and the key at fault.
 */
#include "framework/table/table.h"

#include <stdexcept>

#include "framework/core/log/log.h"

namespace Torvik {

void TableTraits::LogParsed() const {
    Log::i("Parse Success {0}", rowName);
}

void TableTraits::LogDuplicate(const Value& key) const {
    Log::e("Invaild,  {1}Table Id already exists {0}", key, rowName);
}

// Silent matches neither test, so a lookup that misses then leaves no trace in the log.
void TableTraits::LogMissing(const Value& key) const {
    constexpr std::string_view kMessage = "Can't find key {0} in {1}";
    if (missingKey == MissingKey::Warning) Log::w(kMessage, key, rowName);
    if (missingKey == MissingKey::Error) Log::e(kMessage, key, rowName);
}

void TableTraits::ThrowNoFile() const {
    throw std::runtime_error("There is no file for " + std::string(rowName));
}

}  // namespace Torvik
