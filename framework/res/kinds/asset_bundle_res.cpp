#include "framework/res/kinds/asset_bundle_res.h"

#include "framework/core/config/project_path_config.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"

namespace Torvik {
namespace {

struct LoadedBundles {
    int count = 0;
};

}  // namespace

int AssetBundleRes::activeCount() {
    return RunLocal<LoadedBundles>().count;
}

void AssetBundleRes::setName(std::string_view name) {
    AbstractRes::setName(name);
    m_DependResList = AssetDataTable::S().GetAllDependenciesByUrl(std::string(name));
}

bool AssetBundleRes::UnloadImage(bool flag) {
    if (asset()) m_UnloadFlag = flag;
    return true;
}

AssetPtr<> AssetBundleRes::LoadNow() {
    return AssetBundle::LoadFromFile(ProjectPathConfig::AssetBundleName2Url(name()));
}

std::shared_ptr<AssetRequest> AssetBundleRes::Request() {
    return AssetBundle::LoadFromFileAsync(ProjectPathConfig::AssetBundleName2Url(name()));
}

void AssetBundleRes::LogFailure() const {
    Log::e("Failed Load AssetBundle:{0}", name());
}

void AssetBundleRes::OnLoaded() {
    m_UnloadFlag = true;
    ++RunLocal<LoadedBundles>().count;
}

void AssetBundleRes::OnReleaseRes() {
    const AssetPtr<AssetBundle> bundle = assetBundle();
    if (!bundle) return;
    bundle->Unload(m_UnloadFlag);
    setAsset(nullptr);
    --RunLocal<LoadedBundles>().count;
}

}  // namespace Torvik
