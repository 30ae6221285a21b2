/*
 * Describes the baked bundles to the framework's AssetDataTable, lets it save its configuration
 * files to a scratch folder, and reads them back into the package. The bundles must already be in
 * the package, because their hashes and sizes go into the table. The clock stands still from
 * before the first bundle is added until the files are read back.
 */
#include "tools/packer/bundle_export.h"

#include <fmt/format.h>

#include "framework/core/config/project_path_config.h"
#include "framework/core/log/log.h"
#include "framework/res/bundle/asset_data_table.h"
#include "framework/res/res.h"
#include "platform/base/crypto.h"
#include "platform/base/files/files.h"
#include "platform/base/time/clock.h"

namespace Packer {
namespace {

using namespace Torvik;

/// Stops the clock at the date that the content gives, as the export stamps what it makes with the time.
class BuildClock {
public:
    explicit BuildClock(const Entries& loose) {
        const auto file = loose.find("package.json");
        // Any field other than buildDate is refused.
        if (file != loose.end()) FromJsonText(file->second, *this, UnknownFields::Refuse);
        // A missing package.json leaves the date empty and so ends in the same error. A date of
        // [2024, 5, 1] stops the clock at midnight on the first of May.
        if (m_Date.size() != 3) throw SourceError("package.json: buildDate must be a year, a month and a day");
        Clock::Drive(DateTime(m_Date[0], m_Date[1], m_Date[2], 0, 0, 0));
    }
    // A copy would release the clock in its destructor while the other object still counts on it.
    BuildClock(const BuildClock&) = delete;
    BuildClock& operator=(const BuildClock&) = delete;
    ~BuildClock() { Clock::Release(); }

    void Describe(Fields& fields) { fields("buildDate", m_Date); }

private:
    std::vector<int> m_Date;
};

void AddBundle(AssetDataTable& table, const std::string& name, const Group& bundle, const std::string& file,
               const std::set<std::string>& needed) {
    // Filled in by AddAssetBundleName; its key ties the assets below to the bundle's package.
    AssetDataPackage* package = nullptr;
    const int index = table.AddAssetBundleName(name, {needed.begin(), needed.end()}, Crypto::ToHex(Crypto::Md5(file)),
                                               static_cast<int>(file.size()), Clock::now().ticks(), package);
    for (const auto& [source, kind] : bundle.members) {
        const auto type = kind == PackageFormat::Kind::Scene ? eResType::kABScene : eResType::kABAsset;
        table.AddAssetData(package->key(), {source->name, type, index});
    }
}

}  // namespace

void AddBundleConfiguration(Entries& package, const BakedContent& content, const Dependencies& dependencies,
                            const std::filesystem::path& scratchFolder) {
    // Without bundles, neither the path configuration nor a build date is asked for.
    if (content.bundles.empty()) return;
    Log::setLevel(LogLevel::Warning);
    const std::string folder(PackageFormat::kBundles);
    // The configuration gives the path relative to the root, so the root is put in front before
    // the two are compared.
    if (!ProjectPathConfig::TryS() ||
        std::string(PackageFormat::kRoot) + ProjectPathConfig::abRelativePath() != folder) {
        throw SourceError(fmt::format("The project's configuration must say that the bundles lie in {}", folder));
    }

    // Must come before the table is filled, as AddBundle takes the time from the stopped clock.
    const BuildClock clock(content.loose);
    AssetDataTable table;
    for (const auto& [name, bundle] : content.bundles) {
        // Both lookups throw if the name is absent, so a bundle that needs no others still has to
        // have an empty set in `dependencies`.
        AddBundle(table, name, bundle, package.at(folder + name), dependencies.at(name));
    }
    table.Save(scratchFolder.string() + "/");
    for (const AssetDataPackage& each : table.allAssetDataPackages()) {
        const std::string path = each.exportPath() + "/" + ProjectPathConfig::abConfigfileName();
        const std::optional<std::string> saved = ReadFile(scratchFolder / path);
        // A file that can't be read back counts as a failed export.
        if (!saved) throw FileError(fmt::format("Cannot export {}", path));
        package[folder + path] = *saved;
    }
}

}  // namespace Packer
