#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/async_operation.h"

namespace Platform {

class AssetStore;

/// A file of assets and scenes. Until it is unloaded or dropped, other assets may refer to its assets by name, its
/// scenes can be opened, and it keeps what has been loaded from it.
class AssetBundle final : public Asset, public std::enable_shared_from_this<AssetBundle> {
public:
    /// `path` is a file, or an entry of the package in the form "<package>/!/assets/...". Null if there is none, or if
    /// it is damaged, which is an error in the log.
    static AssetPtr<AssetBundle> LoadFromFile(std::string_view path);
    /// The same, but one that cannot be opened or read, whole, throws FileError or NotAFileError.
    static AssetPtr<AssetBundle> Open(std::string_view path);
    /// The bundle is the request's `asset<AssetBundle>()`.
    static std::shared_ptr<AssetRequest> LoadFromFileAsync(std::string_view path);

    explicit AssetBundle(std::shared_ptr<AssetStore> store);

    /// By its name in any letter case. Null if there is none, or if it is damaged, which is an error in the log.
    AssetPtr<> LoadAsset(std::string_view name);
    template <class T>
    AssetPtr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name));
    }
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name);

    /// Without the scenes.
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;

    /// Nothing more can be loaded from it. With `unloadAssets` its assets go as soon as nothing uses them; without,
    /// they stay at least until a scene replaces the open ones.
    void Unload(bool unloadAssets);

private:
    std::shared_ptr<AssetStore> m_Store;
    std::set<AssetPtr<>> m_Loaded;
};

}  // namespace Platform
