#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/files/zip_archive.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/package_format.h"

namespace Platform {

/// The assets in one folder of an archive, by name in any letter case.
class AssetStore {
public:
    struct Item {
        /// Without the folders.
        [[nodiscard]] std::string_view fileName() const { return std::string_view(name).substr(name.rfind('/') + 1); }
        /// Whether code and other assets may ask for it by name.
        [[nodiscard]] bool isPublic() const { return !fileName().starts_with(PackageFormat::kPrivate); }

        std::string name;
        PackageFormat::Kind kind;
        const ZipArchive::Entry* entry;
        std::weak_ptr<Asset> loaded;
        bool isLoading = false;
    };

    AssetStore() = default;
    AssetStore(std::shared_ptr<const ZipArchive> archive, std::string_view folder);
    AssetStore(AssetStore&&) = default;
    AssetStore& operator=(AssetStore&&) = default;

    [[nodiscard]] const std::shared_ptr<const ZipArchive>& archive() const { return m_Archive; }
    /// By lower-case name.
    [[nodiscard]] std::map<std::string, Item>& items() { return m_Items; }

    [[nodiscard]] Item* Find(std::string_view name);
    /// In whichever subfolder it lies.
    [[nodiscard]] Item* FindFile(std::string_view fileName);

private:
    std::shared_ptr<const ZipArchive> m_Archive;
    std::map<std::string, Item> m_Items;
    std::map<std::string, Item*> m_Files;
};

}  // namespace Platform
