/*
 * Translates ad platform numbers by looking up their shared names, and supplies constant language
 * tables whose spans stay usable after the call.
 */
#include "framework/sdk/analytics/data_analysis_define.h"

#include <algorithm>

namespace Torvik::DataAnalysisDefine {

int GetPlatformIndexByOvsdkIndex(int index) {
    // A negative index wraps to a huge unsigned value, so the single size check below rejects it
    // too.
    const auto position = static_cast<std::size_t>(index);
    const auto* found = PLATFORMLIST.end();
    if (position < OvsdkPlatformList.size()) found = std::ranges::find(PLATFORMLIST, OvsdkPlatformList[position]);
    // Index 1, "adcolony", gives 9. Index 9, "marketplace", is absent from PLATFORMLIST and gives
    // 37, as does index 40, which is past the end.
    if (found == PLATFORMLIST.end()) found = std::ranges::find(PLATFORMLIST, "unknown");
    return static_cast<int>(found - PLATFORMLIST.begin());
}

std::span<const LanguageGroup> countryRatioDic() {
    static constexpr std::string_view kTop[] = {"Dutch",    "English",   "German", "Swedish",
                                                "Japanese", "Norwegian", "Danish"};
    // "English" stands in kTop as well, so a search in group order gives it 1.0, not 0.6.
    static constexpr std::string_view kHigh[] = {
        "ChineseTraditional", "Icelandic", "English", "French", "Finnish", "Spanish"};
    static constexpr std::string_view kMiddle[] = {"Korean",  "Spanish", "Portuguese", "Estonian", "Slovenian",
                                                   "Latvian", "Italian", "Greek",      "Bulgarian"};
    static constexpr std::string_view kLow[] = {"Romanian",      "Belarusian", "Polish",    "Slovak",  "Czech",
                                                "SerboCroatian", "Indonesian", "Hungarian", "Russian", "Ukrainian"};
    static constexpr LanguageGroup kGroups[] = {{1.0F, kTop}, {0.6F, kHigh}, {0.36F, kMiddle}, {0.1F, kLow}};
    return kGroups;
}

}  // namespace Torvik::DataAnalysisDefine
