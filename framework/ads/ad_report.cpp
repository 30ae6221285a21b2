/*
 * Turns the winning bid for an ad into the text parameters of analytics events, and passes revenue
 * and impressions on to the services. Bid only builds the maps; the free functions do the sending.
 */
#include "framework/ads/ad_report.h"

#include <fmt/format.h>

#include "framework/ads/ad_define.h"
#include "framework/ads/milestones/taichi_mgr.h"
#include "framework/sdk/analytics/data_analysis_mgr.h"
#include "framework/sdk/firebase/firebase_mgr.h"
#include "platform/base/text/text.h"

namespace Torvik::AdReport {

std::string NumberText(double number) {
    // Trailing zeros are dropped, and an exponent is also used from 1E+15 upwards.
    return fmt::format("{:.15G}", number);
}

std::string TypeText(PlatformAdsHandler::AdTypeForMax type) {
    // Sends the enumerator's number, so renumbering the enum would change the reported types.
    return std::to_string(static_cast<int>(type));
}

TextMap Bid::FillParameters() const {
    // The mediator is looked up as it stands, being one of the ADs names already; the network may
    // come in any case and is lowered first.
    return {{"type", TypeText(type)},
            {"m_ecpm", NumberText(ecpm)},
            {"sdk_name", ADs::TransSdkName(mediator)},
            {"m_sdk_name", ADs::TransSdkName(Text::ToLower(network))},
            {"m_pid", placementId}};
}

TextMap Bid::ImpressionParameters() const {
    // The price and the placement each go out under two keys with the same value.
    return {{"type", TypeText(type)},
            {"ecpm", NumberText(ecpm)},
            {"m_ecpm", NumberText(ecpm)},
            {"sdk_name", ADs::TransSdkName(mediator)},
            {"m_sdk_name", ADs::TransSdkName(Text::ToLower(network))},
            {"pid", placementId},
            {"m_pid", placementId}};
}

void SendRevenue(float revenue, const std::string& network, const std::string& format) {
    TaichiMgr::S().CustomEvent30(revenue);
    FirebaseMgr::S().CustomEventWithTaichi30Revenue(revenue, network, format);
}

void SendImpression(const std::string& eventName, const TextMap& parameters) {
    DataAnalysisMgr::S().CustomEventDic(eventName, parameters);
    DataAnalysisMgr::S().CustomEventDic("w_ad_imp", parameters);
}

}  // namespace Torvik::AdReport
