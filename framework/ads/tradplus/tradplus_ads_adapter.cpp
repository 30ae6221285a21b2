/*
 * Joins the shared mediation logic to the TradPlus SDK. InitWithConfig starts the SDK, and
 * OnSdkReady later loads the rows and has InitializeAds make the handlers through CreateHandler.
 * From then on TryShow reaches the SDK by unit id through IsUnitReady and ShowUnit, while banners
 * go to it directly. The SDK's JSON texts become records in ParseRecord.
 */
#include "framework/ads/tradplus/tradplus_ads_adapter.h"

#include <nlohmann/json.hpp>

#include "framework/ads/tradplus/tradplus_handlers.h"
#include "framework/core/log/log.h"
#include "platform/base/values/value_json.h"

namespace Torvik {
namespace {

template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
    // An empty text gives no record and, unlike a malformed one, no warning.
    if (text.empty()) return std::nullopt;
    try {
        const Json json = ParseJson(text);
        // Valid JSON such as a list or a number ends here too, and takes the same path as broken
        // text: a warning and no record.
        if (!json.is_object()) throw DataError("expected an object");
        return Record(ToValue(json).As<ValueMap>());
    } catch (const DataError& error) {
        Log::w("TradPlus sent a text that cannot be read: {0}", error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<TradPlusAdInfo> TradPlusAdsAdapter::GetTradPlusAdInfo(std::string_view tpAdInfo) {
    return ParseRecord<TradPlusAdInfo>(tpAdInfo);
}

std::optional<ConfigBean> TradPlusAdsAdapter::GetConfigBean(std::string_view configBean) {
    return ParseRecord<ConfigBean>(configBean);
}

bool TradPlusAdsAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig& adapterConfig) {
    // InitConfDic compares the rows with this number, so it has to be set before OnSdkReady runs.
    m_PlatformType = AdPlatformType::Tradplus;
    const auto* record = dynamic_cast<const TradPlusConfig*>(&adapterConfig);
    // The cast gives null for the config of another network. In each of these cases the SDK is not
    // started.
    if (!record || !record->isEnable || record->sdk_key.empty()) return false;

    TradPlusSdk::InitializeSdk(record->sdk_key, {this, &TradPlusAdsAdapter::OnSdkReady});
    return true;
}

void TradPlusAdsAdapter::PlayInterAd(OnAdShown successCallBack, Action failedCallBack, std::string_view adInterface) {
    const bool shown =
        TryShow(AdFormat::Interstitial, adInterface, std::move(successCallBack), std::move(failedCallBack));
    // If nothing was shown, TryShow has already run the failed callback, so only the log is left
    // to do.
    Log::i(shown ? "[tolv]:Tradplus : show inter ad ." : "[tolv]:Tradplus : inter ad not ready.");
}

void TradPlusAdsAdapter::ShowBanner(std::string_view adInterface) {
    // Banners go past TryShow: no readiness check is made and no callbacks are set.
    TradPlusSdk::ShowBanner(GetAdUnitId(adInterface), true);
}

void TradPlusAdsAdapter::HideBanner(std::string_view adInterface) {
    TradPlusSdk::ShowBanner(GetAdUnitId(adInterface), false);
}

void TradPlusAdsAdapter::OnSdkReady() {
    Log::i("[tolv]:Tradplus : init finish .");
    // Must come before InitializeAds, which returns at once while this is false.
    m_IsInitSuccess = true;
    // Takes the rows anew, so a table replaced while the SDK was starting is the one that the
    // handlers are made from.
    InitConfDic();
    InitializeAds();
}

std::unique_ptr<PlatformAdsHandler> TradPlusAdsAdapter::CreateHandler(const TDAdConfig& row) {
    switch (row.adType()) {
        case AdType::Banner: return Initialized(&TradPlusBannerAdsHandler::InitializeBannerAds, row);
        case AdType::Interstitial: return Initialized(&TradPlusInterstitialAdsHandler::InitializeInterstitialAds, row);
        case AdType::RewardedVideo: return Initialized(&TradPlusRewardedAdsHandler::InitializeRewardedAds, row);
        // InitializeAds stores no handler for a null, so TryShow finds none for such a row.
        default: return nullptr;
    }
}

bool TradPlusAdsAdapter::IsUnitReady(AdFormat format, const std::string& unitId) {
    return TradPlusSdk::IsAdReady(format, unitId);
}

void TradPlusAdsAdapter::ShowUnit(AdFormat format, const std::string& unitId) {
    TradPlusSdk::ShowAd(format, unitId);
}

}  // namespace Torvik
