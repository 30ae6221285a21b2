/*
 * Resolves an asset's short name to its bundle once, when the name is set, and from then on loads
 * only through that bundle. The bundle is reported as the one dependency and must already be
 * loaded when a load runs, as nothing here loads it. Scenes pass the same checks but stop there.
 */
#include "framework/res/kinds/asset_res.h"

#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"
#include "framework/res/res_mgr.h"

namespace Torvik {

std::string AssetRes::FindBundleName(std::string_view assetName) {
    const AssetDataTable& table = AssetDataTable::S();
    const AssetData* data = table.GetAssetData(assetName);
    if (!data) {
        Log::e("Not Find AssetData For Asset:{0}", assetName);
        return {};
    }
    std::string bundleName = table.GetAssetBundleName(assetName, data->assetBundleIndex()).value_or("");
    if (bundleName.empty()) Log::e("Not Find AssetBundle In Config:{0}", data->assetBundleIndex());
    return bundleName;
}

void AssetRes::setName(std::string_view name) {
    AbstractRes::setName(name);
    m_AssetBundleName = FindBundleName(name);
}

std::span<const std::string> AssetRes::GetDependResList() const {
    // An unknown name gives a span of length 0, not a dependency with an empty name.
    return {&m_AssetBundleName, m_AssetBundleName.empty() ? 0U : 1U};
}

AssetPtr<AssetBundle> AssetRes::bundle() const {
    return ResMgr::S().GetAsset<AssetBundle>(m_AssetBundleName);
}

bool AssetRes::CheckBundleIsLoaded() const {
    if (bundle()) return true;
    Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", m_AssetBundleName);
    return false;
}

bool AssetRes::LoadSync() {
    if (!CanLoad() || !CheckBundleIsLoaded()) return false;
    return BaseRes::LoadSync();
}

Routine AssetRes::Fetch() {
    // Returning with nothing set is enough: EndLoad then ends the load as failed.
    if (!CheckBundleIsLoaded()) co_return;
    HoldDependRes();
    co_await BaseRes::Fetch();
    UnHoldDependRes();
}

void AssetRes::LogFailure() const {
    Log::e("Failed Load Asset:{0}", name());
}

bool SceneRes::LoadSync() {
    if (!CanLoad() || !CheckBundleIsLoaded()) return false;
    // Set directly, because EndLoad would find no asset and fail the scene.
    setResState(eResState::kReady);
    return true;
}

}  // namespace Torvik
