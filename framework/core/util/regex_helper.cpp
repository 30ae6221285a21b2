/*
 * Swaps bracketed keys in a text for what their callbacks return. ProcessString cuts the raw text
 * at each "<", takes a key from each stretch that has a ">", and asks Key2Value for its value; a
 * key without a callback comes back unchanged.
 */
#include "framework/core/util/regex_helper.h"

#include "framework/core/log/log.h"
#include "platform/base/text/text.h"

namespace Torvik {

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    // The first registration stays; to replace it, unregister the key first.
    if (!m_KeyProcess.emplace(key, std::move(process)).second) Log::w("Already Register Key Process:{0}", key);
}

std::string RegexHelper::ProcessString(std::string_view rawValue) const {
    constexpr std::size_t kNone = std::string_view::npos;
    std::string text(rawValue);
    for (std::size_t open = rawValue.find('<'); open != kNone;) {
        const std::size_t next = rawValue.find('<', open + 1);
        const std::string_view stretch = rawValue.substr(open, next - open);
        // In "x < y <name>" the stretch "< y " has no ">" and is skipped, and "<name>" is the key.
        if (const std::size_t close = stretch.rfind('>'); close != kNone) {
            const std::string_view key = stretch.substr(0, close + 1);
            // Keys are views into `rawValue`, so they stay valid while `text` is reassigned.
            text = Text::Replace(text, key, Key2Value(key));
        }
        open = next;
    }
    return text;
}

std::string RegexHelper::Key2Value(std::string_view key) const {
    const auto found = m_KeyProcess.find(key);
    return found != m_KeyProcess.end() && found->second ? found->second() : std::string(key);
}

}  // namespace Torvik
