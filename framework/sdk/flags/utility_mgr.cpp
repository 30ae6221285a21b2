/*
 * Looks up the ad ratio of the device's language in a map that turns the analytics table round,
 * since that table lists the languages under each ratio.
 */
#include "framework/sdk/flags/utility_mgr.h"

#include "framework/core/log/log.h"
#include "framework/sdk/analytics/data_analysis_define.h"
#include "platform/host/system_language.h"
#include "platform/host/vibrator.h"

namespace Torvik {

void UtilityMgr::InitCountryRatio() {
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic()) {
        // emplace keeps an entry that exists, so a language listed under two ratios keeps the
        // first one reached.
        for (const std::string_view language : languages) ratioDic.emplace(language, ratio);
    }
}

float UtilityMgr::getRatio() {
    constexpr float kUnlistedRatio = 0.1F;
    if (ratioDic.empty()) InitCountryRatio();

    const std::string language = Value(Host::systemLanguage()).ToText();
    const auto found = ratioDic.find(language);
    const bool listed = found != ratioDic.end();
    const float ratio = listed ? found->second : kUnlistedRatio;
    Log::i("{0}lang ==>{1}ratio ==>{2}", listed ? "" : "nodic ", language, ratio);
    return ratio;
}

void UtilityMgr::Vibrate() const {
    Vibrator::Vibrate();
}

}  // namespace Torvik
