#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/core/run_local.h"
#include "platform/base/core/signals.h"
#include "platform/engine/assets/asset_store.h"
#include "platform/engine/scene/template.h"

namespace Platform {

/// The one line for the player about a package that is missing or damaged. `cause` names the file.
std::string DamagedPackage(std::string_view cause);
/// The one line for a package that cannot be opened: DamagedPackage, unless the file is there and cannot be read just
/// now (no right to it, too many open files), which is told as for any such file.
std::string UnusablePackage(const std::exception& error);

/// The package and the loaded bundles: what stands behind Resources, AssetBundle and SceneLoader. Main thread only.
///
/// A name in an asset is looked up in the asset's own store, the loaded bundles, the built-ins and lastly the package's
/// other bundles, so that a built-in scene loads whole before any bundle has been asked for.
class AssetLibrary {
public:
    static AssetLibrary& S() { return RunLocal<AssetLibrary>(); }

    /// Throws std::runtime_error with one line for the player if the package is missing or damaged.
    void Open(const std::filesystem::path& package, ClassRegistry classes);

    [[nodiscard]] AssetStore& builtIns() { return m_BuiltIns; }
    [[nodiscard]] AssetStore& builtInScenes() { return m_BuiltInScenes; }
    /// The packaged script of the service stand-ins.
    [[nodiscard]] const std::string& serviceScript() const { return m_ServiceScript; }

    /// A file, or "...!/assets/..." in the package; null if there is none. It counts as a loaded bundle for as long as
    /// the result is held. Throws FileError, also for a file with an entry that is damaged, and NotAFileError. A
    /// packaged bundle that cannot be opened also fails the run.
    std::shared_ptr<AssetStore> OpenBundle(std::string_view path);

    /// Throws DataError, naming the file and the asset. For an asset of the package that also fails the run, since the
    /// package was built with the damage.
    AssetPtr<> Load(AssetStore& store, AssetStore::Item& item);
    /// Null for a name that the store has no asset of, and for a failure, which is an error in the log.
    AssetPtr<> TryLoad(AssetStore& store, std::string_view name);
    /// From the loaded bundles, or else the built-in scenes. Throws DataError.
    std::unique_ptr<Node> ReadScene(std::string_view name);
    std::unique_ptr<Node> ReadScene(AssetStore& store, const AssetStore::Item& item);

    void KeepUntilSceneChange(std::set<AssetPtr<>> assets) { m_Kept.merge(assets); }
    void OnSceneChanged() { m_Kept.clear(); }

    /// An asset of the first store has named one of the second. The packer derives the bundles' dependencies from this.
    Signal<const AssetStore&, const AssetStore&> onReference;

private:
    /// Turns whatever goes wrong in `read` into a DataError that names the file and the item. Damage in the package
    /// also fails the run.
    template <class Read>
    auto Reading(AssetStore& store, const AssetStore::Item& item, Read read);
    [[nodiscard]] bool IsPackaged(const AssetStore& store) const;
    AssetResolver ResolverFor(AssetStore& store);
    AssetPtr<> Resolve(AssetStore& from, std::string_view name);
    AssetStore* FindHolder(AssetStore& from, std::string_view fileName);
    AssetStore* FindLoadedBundle(std::string_view name);
    std::shared_ptr<AssetStore> PackagedBundle(const std::string& entryName);

    std::shared_ptr<const ZipArchive> m_Package;
    ClassRegistry m_Classes;
    std::string m_ServiceScript;
    std::map<std::string, std::string> m_Catalog;
    AssetStore m_BuiltIns;
    AssetStore m_BuiltInScenes;
    /// Kept once opened, so that an asset still in use is not loaded a second time when its bundle comes back.
    std::map<std::string, std::shared_ptr<AssetStore>> m_PackagedBundles;
    std::vector<std::weak_ptr<AssetStore>> m_LoadedBundles;
    std::set<AssetPtr<>> m_Kept;
};

}  // namespace Platform
