/*
 * Opens bundles through the AssetLibrary and hands out their assets, holding on to each one it has
 * loaded. The store it owns is the library's sign that the bundle is open, so dropping the store,
 * by Unload or with the bundle, takes it out of the search for names. LoadFromFile is Open with
 * its file errors logged and turned into null, and the asynchronous forms run the plain ones
 * inside a request.
 */
#include "platform/engine/assets/asset_bundle.h"

#include "platform/base/diagnostics/log_sink.h"
#include "platform/engine/assets/asset_library.h"

namespace Platform {

AssetPtr<AssetBundle> AssetBundle::Open(std::string_view path) {
    std::shared_ptr<AssetStore> store = AssetLibrary::S().OpenBundle(path);
    if (!store) return nullptr;
    auto bundle = std::make_shared<AssetBundle>(std::move(store));
    bundle->setName(std::filesystem::path(path).filename());
    return bundle;
}

AssetPtr<AssetBundle> AssetBundle::LoadFromFile(std::string_view path) {
    try {
        return Open(path);
    } catch (const FileError& error) {
        LogSink::Write(LogType::Error, error.what());
        return nullptr;
    } catch (const NotAFileError& error) {
        LogSink::Write(LogType::Error, error.what());
        return nullptr;
    }
}

std::shared_ptr<AssetRequest> AssetBundle::LoadFromFileAsync(std::string_view path) {
    return AssetRequest::Start([path = std::string(path)]() -> AssetPtr<> { return LoadFromFile(path); });
}

AssetBundle::AssetBundle(std::shared_ptr<AssetStore> store) : m_Store(std::move(store)) {}

AssetPtr<> AssetBundle::LoadAsset(std::string_view name) {
    // The store is null once Unload has run, and then every name gives null.
    AssetPtr<> asset = m_Store ? AssetLibrary::S().TryLoad(*m_Store, name) : nullptr;
    if (asset) m_Loaded.insert(asset);
    return asset;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view name) {
    // The closure shares ownership, so the bundle outlives its caller's pointer while the request
    // holds it. The bundle must itself be owned by a shared_ptr, or shared_from_this throws.
    return AssetRequest::Start(
        [bundle = shared_from_this(), name = std::string(name)] { return bundle->LoadAsset(name); });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!m_Store) return names;
    for (const auto& [key, item] : m_Store->items()) {
        if (item.isPublic() && item.kind != PackageFormat::Kind::Scene) names.push_back(item.name);
    }
    return names;
}

void AssetBundle::Unload(bool unloadAssets) {
    // Must come before the clear, as m_Loaded may be the last owner of these assets.
    if (!unloadAssets) AssetLibrary::S().KeepUntilSceneChange(m_Loaded);
    m_Loaded.clear();
    m_Store.reset();
}

}  // namespace Platform
