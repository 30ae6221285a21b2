#include "platform/host/system_language.h"

#include <cstdlib>

#include "platform/host/stand_in.h"

namespace Platform {

using enum SystemLanguage;

EnumMembers MembersOf(SystemLanguage) {
    static constexpr EnumMember kMembers[] = {{Afrikaans, "Afrikaans"},
                                              {Arabic, "Arabic"},
                                              {Basque, "Basque"},
                                              {Belarusian, "Belarusian"},
                                              {Bulgarian, "Bulgarian"},
                                              {Catalan, "Catalan"},
                                              {Chinese, "Chinese"},
                                              {Czech, "Czech"},
                                              {Danish, "Danish"},
                                              {Dutch, "Dutch"},
                                              {English, "English"},
                                              {Estonian, "Estonian"},
                                              {Faroese, "Faroese"},
                                              {Finnish, "Finnish"},
                                              {French, "French"},
                                              {German, "German"},
                                              {Greek, "Greek"},
                                              {Hebrew, "Hebrew"},
                                              {Hungarian, "Hungarian"},
                                              {Icelandic, "Icelandic"},
                                              {Indonesian, "Indonesian"},
                                              {Italian, "Italian"},
                                              {Japanese, "Japanese"},
                                              {Korean, "Korean"},
                                              {Latvian, "Latvian"},
                                              {Lithuanian, "Lithuanian"},
                                              {Norwegian, "Norwegian"},
                                              {Polish, "Polish"},
                                              {Portuguese, "Portuguese"},
                                              {Romanian, "Romanian"},
                                              {Russian, "Russian"},
                                              {SerboCroatian, "SerboCroatian"},
                                              {Slovak, "Slovak"},
                                              {Slovenian, "Slovenian"},
                                              {Spanish, "Spanish"},
                                              {Swedish, "Swedish"},
                                              {Thai, "Thai"},
                                              {Turkish, "Turkish"},
                                              {Ukrainian, "Ukrainian"},
                                              {Vietnamese, "Vietnamese"},
                                              {ChineseSimplified, "ChineseSimplified"},
                                              {ChineseTraditional, "ChineseTraditional"},
                                              {Unknown, "Unknown"}};
    return kMembers;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    static constexpr EnumMember kLocales[] = {{Afrikaans, "af"},
                                              {Arabic, "ar"},
                                              {Basque, "eu"},
                                              {Belarusian, "be"},
                                              {Bulgarian, "bg"},
                                              {Catalan, "ca"},
                                              {Chinese, "zh"},
                                              {Czech, "cs"},
                                              {Danish, "da"},
                                              {Dutch, "nl"},
                                              {English, "en"},
                                              {Estonian, "et"},
                                              {Faroese, "fo"},
                                              {Finnish, "fi"},
                                              {French, "fr"},
                                              {German, "de"},
                                              {Greek, "el"},
                                              {Hebrew, "he"},
                                              {Hungarian, "hu"},
                                              {Icelandic, "is"},
                                              {Indonesian, "id"},
                                              {Italian, "it"},
                                              {Japanese, "ja"},
                                              {Korean, "ko"},
                                              {Latvian, "lv"},
                                              {Lithuanian, "lt"},
                                              {Norwegian, "nb"},
                                              {Polish, "pl"},
                                              {Portuguese, "pt"},
                                              {Romanian, "ro"},
                                              {Russian, "ru"},
                                              {SerboCroatian, "sr"},
                                              {Slovak, "sk"},
                                              {Slovenian, "sl"},
                                              {Spanish, "es"},
                                              {Swedish, "sv"},
                                              {Thai, "th"},
                                              {Turkish, "tr"},
                                              {Ukrainian, "uk"},
                                              {Vietnamese, "vi"},
                                              {ChineseSimplified, "zh_CN"},
                                              {ChineseTraditional, "zh_TW"},
                                              {English, "C"},
                                              {English, "POSIX"},
                                              {Norwegian, "nn"},
                                              {Norwegian, "no"},
                                              {SerboCroatian, "hr"},
                                              {SerboCroatian, "bs"},
                                              {ChineseSimplified, "zh_SG"},
                                              {ChineseTraditional, "zh_HK"}};
    std::optional<int> language = ParseEnum(kLocales, locale.substr(0, locale.find_first_of(".@")));
    if (!language) language = ParseEnum(kLocales, locale.substr(0, locale.find_first_of("_.@")));
    return language ? static_cast<SystemLanguage>(*language) : Unknown;
}

SystemLanguage Host::systemLanguage() {
    if (const auto scripted = kHostService.Setting<std::optional<SystemLanguage>>("language")) return *scripted;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale != '\0') return LanguageOfLocale(locale);
    }
    return English;
}

}  // namespace Platform
