#pragma once

#include <string>
#include <string_view>

#include "framework/core/singleton/singleton.h"
#include "platform/host/system_language.h"

namespace Torvik {

/// Decides the language: the player's stored choice, else the system's.
class I18Mgr final : public TSingleton<I18Mgr> {
public:
    static constexpr std::string_view LAN_KEY = "lan_key";

    void Init();
    /// Stores the choice and sends OnLanguageChange, unless it is the current language.
    void SwitchLanguage(SystemLanguage language);

    [[nodiscard]] SystemLanguage language() const { return m_Language; }
    /// Such as "en" or "zh"; empty until a language is known.
    [[nodiscard]] const std::string& langugePrefix() const { return m_LanguagePrefix; }
    /// Such as "en" or "zh_Hans"; "Unknown" for a number that is no language. An unknown language becomes English.
    std::string GetLangShortString();

private:
    void DecideLanguage();

    SystemLanguage m_Language = SystemLanguage::Unknown;
    std::string m_LanguagePrefix;
};

}  // namespace Torvik
