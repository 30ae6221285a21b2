#include "framework/res/kinds/asset_bundle_res.h"

#include <set>

#include "framework/core/config/project_path_config.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"

namespace Torvik {
namespace {

struct LoadedBundles {
    int count = 0;
};

/// The downloaded bundles that could not be opened in this run.
struct DroppedDownloads {
    std::set<std::string, std::less<>> names;
};

/// The downloaded copy if there is one and it opens, and otherwise the packaged one. A damaged download is dropped for
/// the run with one line in the log and left where it is, as a damaged downloaded table is.
AssetPtr<AssetBundle> OpenBundle(const std::string& name) {
    const std::string url = ProjectPathConfig::AssetBundleName2Url(name);
    const std::string packaged = ProjectPathConfig::absExportRootFolder() + name;
    std::set<std::string, std::less<>>& dropped = RunLocal<DroppedDownloads>().names;
    if (url == packaged || dropped.contains(name)) return AssetBundle::LoadFromFile(packaged);
    try {
        return AssetBundle::Open(url);
    } catch (const std::exception& error) {
        Log::w("The downloaded bundle {0} is damaged, so the packaged one is used: {1}", name, error.what());
        dropped.insert(name);
        return AssetBundle::LoadFromFile(packaged);
    }
}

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
    return OpenBundle(name());
}

std::shared_ptr<AssetRequest> AssetBundleRes::Request() {
    return AssetRequest::Start([name = name()]() -> AssetPtr<> { return OpenBundle(name); });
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
