/*
 * Keeps one network's rows of the ad table and finds unit ids among them. The rows are filtered by
 * m_PlatformType, so a subclass must set that before they are first loaded.
 */
#include "framework/ads/platform_ads_adapter.h"

#include "framework/core/log/log.h"

namespace Torvik {

std::string IPlatformAdsAdapter::GetAdUnitId(std::string_view adInterface) {
    // FindRow searches only the rows already held, so they must be loaded before it is called.
    if (m_DicConf.empty()) InitConfDic();
    if (const TDAdConfig* row = FindRow(adInterface)) return row->unitIDAndroid();
    Log::e("[tolv]:Ads 表格缺少_AdInterface:{0}", adInterface);
    return std::string(adInterface) + ":null";
}

void IPlatformAdsAdapter::InitConfDic() {
    m_DicConf = TDAdConfigTable::dataList();
    // Erases from this adapter's own list; other networks filter theirs for themselves.
    std::erase_if(m_DicConf, [this](const TDAdConfig& row) { return row.platformType() != m_PlatformType; });
}

const IPlatformAdsAdapter::Rows& IPlatformAdsAdapter::DicConf() {
    if (m_DicConf.empty()) InitConfDic();
    return m_DicConf;
}

const TDAdConfig* IPlatformAdsAdapter::FindRow(std::string_view adInterface) const {
    const auto found = std::ranges::find(m_DicConf, adInterface, &TDAdConfig::adInterface);
    return found == m_DicConf.end() ? nullptr : &*found;
}

}  // namespace Torvik
