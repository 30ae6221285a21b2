/*
 * Turns a request to check or show an ad interface into calls on the network's ad unit.
 * GetAdUnitId maps the interface to a unit id, and the subclass answers IsUnitReady and ShowUnit
 * for that id. InitializeAds fills m_DicHander, and TryShow hands the caller's callbacks to a
 * handler from it before the ad is shown.
 */
#include "framework/ads/mediation_adapter.h"

#include "framework/ads/fullscreen_ads_handler.h"
#include "framework/ui/panels/float_message.h"

namespace Torvik {

bool MediationAdapter::IsRewardedAdReady(std::string_view adInterface) {
    return IsUnitReady(AdFormat::Rewarded, GetAdUnitId(adInterface));
}

void MediationAdapter::PlayAd(OnAdShown rewardedCallBack, Action failedCallBack, std::string_view adInterface) {
    // The failed callback has already run inside TryShow by the time the message appears.
    if (!TryShow(AdFormat::Rewarded, adInterface, std::move(rewardedCallBack), std::move(failedCallBack))) {
        FloatMessage::S().ShowMsg(kVideoNotReadyText);
    }
}

bool MediationAdapter::IsInterstitialReady(std::string_view adInterface) {
    return IsUnitReady(AdFormat::Interstitial, GetAdUnitId(adInterface));
}

void MediationAdapter::InitializeAds() {
    if (!m_IsInitSuccess) return;
    for (const TDAdConfig& row : DicConf()) {
        // A handler that exists is kept, so a repeated call adds only interfaces that have none
        // yet.
        if (m_DicHander.contains(row.adInterface())) continue;
        if (auto handler = CreateHandler(row)) m_DicHander.emplace(row.adInterface(), std::move(handler));
    }
}

bool MediationAdapter::TryShow(AdFormat format, std::string_view adInterface, OnAdShown success, Action failed) {
    const std::string unitId = GetAdUnitId(adInterface);
    std::vector<FullscreenAdsHandler*> listening;
    for (const auto& [name, each] : m_DicHander) {
        auto* handler = dynamic_cast<FullscreenAdsHandler*>(each.get());
        if (handler && handler->Serves(format, unitId)) listening.push_back(handler);
    }
    if (listening.empty() || !IsUnitReady(format, unitId)) {
        failed();
        return false;
    }
    // Every handler of the unit hears this show, so none may still hold the caller of an abandoned one.
    for (FullscreenAdsHandler* handler : listening) handler->SetCb(nullptr, nullptr);
    // One handler alone gets the callbacks, so two interfaces that share a unit do not answer the
    // caller twice.
    listening.front()->SetCb(std::move(success), std::move(failed));
    ShowUnit(format, unitId);
    return true;
}

}  // namespace Torvik
