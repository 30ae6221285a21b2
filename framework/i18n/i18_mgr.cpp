/*
 * Turns a numbered language into a code and a prefix, by which tables find their texts. Init and
 * SwitchLanguage both go through DecideLanguage, which reads the preference first and asks the
 * host only when none is stored. An unknown language becomes English on the way, when the code is
 * looked up.
 */
#include "framework/i18n/i18_mgr.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "platform/host/prefs.h"

namespace Torvik {
namespace {

/// By SystemLanguage. They name the language files, so "fu" for Finnish and "tw" stay as they are.
constexpr std::string_view kCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",     "nl", "en",
                                       "et", "fo", "fu", "fr", "de", "el", "he", "hu",      "is",     "id", "it",
                                       "ja", "ko", "lv", "lt", "nn", "pl", "pt", "ro",      "ru",     "sr", "sk",
                                       "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant"};
// The codes are indexed by the enum's number, so the two must grow together.
static_assert(std::size(kCodes) == static_cast<std::size_t>(SystemLanguage::Unknown));

constexpr std::string_view kNoCode = "Unknown";

}  // namespace

void I18Mgr::Init() {
    DecideLanguage();
    Log::i("Init[I18Mgr]");
}

void I18Mgr::SwitchLanguage(SystemLanguage language) {
    if (language == m_Language) return;
    // Stored first, because DecideLanguage reads the choice back from the preferences. The event
    // goes last, so that its listeners find the new prefix.
    Prefs::SetInt(LAN_KEY, static_cast<int>(language));
    DecideLanguage();
    EventSystem::S().Send(EngineEventID::OnLanguageChange);
}

std::string I18Mgr::GetLangShortString() {
    if (m_Language == SystemLanguage::Unknown) m_Language = SystemLanguage::English;
    const auto number = static_cast<std::size_t>(m_Language);
    return std::string(number < std::size(kCodes) ? kCodes[number] : kNoCode);
}

void I18Mgr::DecideLanguage() {
    const int stored = Prefs::GetInt(LAN_KEY, -1);
    m_Language = stored < 0 ? Host::systemLanguage() : static_cast<SystemLanguage>(stored);
    const std::string code = GetLangShortString();
    // Cuts at the underscore: "zh_Hans" gives "zh", and "en", which has none, stays whole. A
    // stored number past the table leaves the earlier prefix in place.
    if (code != kNoCode) m_LanguagePrefix = code.substr(0, code.find('_'));
}

}  // namespace Torvik
