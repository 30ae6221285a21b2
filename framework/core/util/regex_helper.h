#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "platform/base/core/delegate.h"

namespace Torvik {

/// Fills in the keys of a text, such as "<name>". A key is registered with its angle brackets.
class RegexHelper {
public:
    using KeyProcess = Delegate<std::string()>;

    /// A key that is taken is refused with a warning.
    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key) { m_KeyProcess.erase(key); }
    void RemoveAllKeyProcess() { m_KeyProcess.clear(); }

    /// A key runs from a "<" to the last ">" before the next "<".
    [[nodiscard]] std::string ProcessString(std::string_view rawValue) const;
    /// The key itself if it has no callback.
    [[nodiscard]] std::string Key2Value(std::string_view key) const;

private:
    std::map<std::string, KeyProcess, std::less<>> m_KeyProcess;
};

}  // namespace Torvik
