#pragma once

#include <string_view>

#include "platform/base/text/enum_names.h"

namespace Platform {

/// The numbers are stored in the preferences, so the order is fixed.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

EnumMembers MembersOf(SystemLanguage);

/// The language of a locale name such as "de_AT.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

namespace Host {

/// That of the environment's locale, unless the script names one as "language" under "host".
SystemLanguage systemLanguage();

}  // namespace Host
}  // namespace Platform
