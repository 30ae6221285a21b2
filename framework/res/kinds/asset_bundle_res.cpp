#include "framework/res/kinds/asset_bundle_res.h"

#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>

#include "framework/core/config/project_path_config.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"
#include "framework/res/res_loader.h"
#include "platform/base/files/files.h"
#include "platform/engine/assets/asset_library.h"

namespace Torvik {
namespace {

struct LoadedBundles {
    int count = 0;
};

/// The downloaded bundles that could not be used in this run.
struct DroppedDownloads {
    std::set<std::string, std::less<>> names;
};

/// For each bundle last opened from its download, that file.
struct OpenedDownloads {
    std::map<std::string, std::string, std::less<>> urls;
};

/// From now on the bundle opens its packaged copy.
void Drop(const std::string& name, std::string_view url, std::string_view why) {
    Log::w("The downloaded bundle {0} cannot be used, so the packaged one is: {1}", url, why);
    RunLocal<DroppedDownloads>().names.insert(name);
}

/// Throws, with what is wrong, unless every asset and scene that the configuration looks for in the bundle is there
/// and decodes. What it decodes goes again at once, as it would in the packaged bundle.
void CheckWhole(AssetStore& store, const std::string& name) {
    AssetLibrary& library = AssetLibrary::S();
    for (const std::string& asset : AssetDataTable::S().GetAssetNamesInBundle(name)) {
        AssetStore::Item* item = store.Find(asset);
        if (!item) throw DataError(fmt::format("it has no {}", asset));
        if (item->kind == PackageFormat::Kind::Scene) {
            library.ReadScene(store, *item);
        } else {
            library.Load(store, *item);
        }
    }
}

/// Null if there is no such file.
AssetPtr<AssetBundle> OpenDownload(const std::string& name, const std::string& url) {
    std::shared_ptr<AssetStore> store = AssetLibrary::S().OpenBundle(url);
    if (!store) return nullptr;
    CheckWhole(*store, name);
    auto bundle = std::make_shared<AssetBundle>(std::move(store));
    bundle->setName(std::filesystem::path(url).filename());
    return bundle;
}

/// Without the file's name, which the line gives once.
std::string Why(const std::exception& error, std::string_view url) {
    if (const auto* file = dynamic_cast<const FileError*>(&error); file && file->reason()) {
        return file->reason().message();
    }
    std::string_view why = error.what();
    if (why.starts_with(url) && why.substr(url.size()).starts_with(": ")) why.remove_prefix(url.size() + 2);
    return std::string(why);
}

/// The downloaded copy if there is one and all of it can be used, and otherwise the packaged one. A download that
/// cannot be used, whatever the reason, is dropped for the run with one line in the log and left where it is, as a
/// downloaded table is. Only the packaged copy, which has nothing to give way to, can fail the run.
AssetPtr<AssetBundle> OpenBundle(const std::string& name) {
    const std::string url = ProjectPathConfig::AssetBundleName2Url(name);
    const std::string packaged = ProjectPathConfig::absExportRootFolder() + name;
    auto& opened = RunLocal<OpenedDownloads>().urls;
    opened.erase(name);
    if (url != packaged && !RunLocal<DroppedDownloads>().names.contains(name)) {
        try {
            if (AssetPtr<AssetBundle> bundle = OpenDownload(name, url)) {
                opened.emplace(name, url);
                return bundle;
            }
        } catch (const std::exception& error) {
            Drop(name, url, Why(error, url));
        }
    }
    return AssetBundle::LoadFromFile(packaged);
}

}  // namespace

int AssetBundleRes::activeCount() {
    return RunLocal<LoadedBundles>().count;
}

std::vector<std::string> AssetBundleRes::DropDownloads(const ResLoader& loader, std::string_view why) {
    std::vector<std::string> urls;
    for (const Ref<IRes>& res : loader.held()) {
        const auto* bundle = dynamic_cast<const AssetBundleRes*>(res.get());
        if (!bundle || bundle->m_Download.empty()) continue;
        if (!RunLocal<DroppedDownloads>().names.contains(bundle->name())) Drop(bundle->name(), bundle->m_Download, why);
        urls.push_back(bundle->m_Download);
    }
    return urls;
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
    const auto& opened = RunLocal<OpenedDownloads>().urls;
    const auto download = opened.find(name());
    m_Download = download == opened.end() ? std::string() : download->second;
    ++RunLocal<LoadedBundles>().count;
}

void AssetBundleRes::OnReleaseRes() {
    const AssetPtr<AssetBundle> bundle = assetBundle();
    if (!bundle) return;
    bundle->Unload(m_UnloadFlag);
    setAsset(nullptr);
    m_Download.clear();
    --RunLocal<LoadedBundles>().count;
}

}  // namespace Torvik
