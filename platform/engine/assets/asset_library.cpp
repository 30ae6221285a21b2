/*
 * Finds assets and scenes by name across the game's package, the bundles inside it and the bundles
 * opened from files, and loads each asset once for as long as something uses it. Open must succeed
 * first, as it sets the package, the classes and the built-in stores that the rest relies on. A
 * load runs from Load through DecodeAsset to a resolver, which calls Resolve and so Load again for
 * each asset referred to. Damage travels up as DataError; in a bundle opened from a file it costs
 * that asset, while in the package it also ends the run.
 */
#include "platform/engine/assets/asset_library.h"

#include <algorithm>
#include <new>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/text.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/asset_decoder.h"

namespace Platform {
namespace {

using PackageFormat::Kind;

constexpr std::string_view kInsidePackage = "!/assets/";
constexpr std::string_view kBuiltInPrefix = "Resources/";

// For entries that the package cannot do without: a missing one becomes a FileError that names
// both package and entry.
std::string ReadRequired(const ZipArchive& package, std::string_view entry) {
    std::optional<std::string> content = package.Read(entry);
    if (!content) throw FileError(fmt::format("{} lacks {}", package.path().string(), entry));
    return *std::move(content);
}

}  // namespace

std::string DamagedPackage(std::string_view cause) {
    return fmt::format(
        "The game's package is missing or damaged ({}). Make it again with scripts/build and keep it beside the "
        "program.",
        cause);
}

// A package that is there but cannot be read, for instance for want of permission, gets the text
// for an unread file. One that does not exist, or whose content is wrong, gets the advice to build
// it again.
std::string UnusablePackage(const std::exception& error) {
    const auto* const fileError = dynamic_cast<const FileError*>(&error);
    const bool isThere =
        fileError && fileError->reason() && fileError->reason() != std::errc::no_such_file_or_directory;
    return isThere ? LeftUnread(*fileError) : DamagedPackage(error.what());
}

void AssetLibrary::Open(const std::filesystem::path& package, ClassRegistry classes) {
    try {
        m_Package = std::make_shared<ZipArchive>(package);
        // Every entry now, so that damage is found before play rather than by whoever loads the entry first.
        m_Package->Verify();
        m_ServiceScript = ReadRequired(*m_Package, PackageFormat::kServices);
        ParseJson(ReadRequired(*m_Package, PackageFormat::kCatalog)).get_to(m_Catalog);
    } catch (const std::bad_alloc&) {
        // No damage: the program says that memory ran out.
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(UnusablePackage(error));
    }
    m_Classes = std::move(classes);
    m_BuiltIns = AssetStore(m_Package, PackageFormat::kResources);
    m_BuiltInScenes = AssetStore(m_Package, PackageFormat::kScenes);
}

// The part of the path before "!/assets/" is ignored: "x/!/assets/b/c" asks the game's own package
// for "b/c" below its root. Any other path is a file on disk. Null means that there is no such
// file or entry, while damage throws.
std::shared_ptr<AssetStore> AssetLibrary::OpenBundle(std::string_view path) {
    std::shared_ptr<AssetStore> store;
    if (const std::size_t inside = path.find(kInsidePackage); inside != std::string_view::npos) {
        store = PackagedBundle(std::string(PackageFormat::kRoot).append(path.substr(inside + kInsidePackage.size())));
    } else if (std::optional<std::string> bytes = ReadFile(path)) {
        auto archive = std::make_shared<ZipArchive>(*std::move(bytes), path);
        // Whole, so that a damaged download is found while another copy can still stand in for it.
        archive->Verify();
        store = std::make_shared<AssetStore>(std::move(archive), "");
    }
    if (!store) return nullptr;

    // With a count of its own, which tells when this use of the store has ended.
    const std::shared_ptr<AssetStore> use(std::make_shared<std::shared_ptr<AssetStore>>(store), store.get());
    // The list holds weak pointers to such uses. One to the store itself would not expire for a
    // packaged bundle, which m_PackagedBundles keeps alive.
    std::erase_if(m_LoadedBundles, [](const auto& each) { return each.expired(); });
    m_LoadedBundles.push_back(use);
    return use;
}

// Opens a bundle inside the package at its first use and keeps it from then on, so plain pointers
// to its store stay good. The key is the entry's own name, not the one asked for, so that
// spellings in different letter case share one store. After a failure the slot stays empty, and
// the next call tries again.
std::shared_ptr<AssetStore> AssetLibrary::PackagedBundle(const std::string& entryName) {
    const ZipArchive::Entry* entry = m_Package ? m_Package->Find(entryName, LetterCase::Ignore) : nullptr;
    if (!entry) return nullptr;
    std::shared_ptr<AssetStore>& store = m_PackagedBundles[entry->name];
    if (!store) {
        try {
            store =
                std::make_shared<AssetStore>(std::make_shared<ZipArchive>(m_Package->Read(*entry), entry->name), "");
        } catch (const FileError& error) {
            Application::Fail(DamagedPackage(error.what()));
            throw;
        }
    }
    return store;
}

// Runs a read and gives its errors one form, "package: item: cause". When a referred asset fails,
// each asset that led to it adds its own part in front, but Fail has by then been given the
// innermost, which is the one at fault.
template <class Read>
auto AssetLibrary::Reading(AssetStore& store, const AssetStore::Item& item, Read read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        // No damage, and no other copy would fare better.
        Application::Fail(std::string(Application::kNoMemory));
        throw;
    } catch (const std::exception& error) {
        DataError damage(fmt::format("{}: {}: {}", store.archive()->path().string(), item.name, error.what()));
        // The package was built with it, so no other copy can stand in. The first one met is the one reported.
        if (IsPackaged(store)) Application::Fail(DamagedPackage(damage.what()));
        throw damage;
    }
}

// The built-in stores share the package's archive. A packaged bundle has an archive of its own, so
// it is known by the address of its store.
bool AssetLibrary::IsPackaged(const AssetStore& store) const {
    return store.archive() == m_Package ||
           std::ranges::any_of(m_PackagedBundles, [&](const auto& each) { return each.second.get() == &store; });
}

AssetPtr<> AssetLibrary::Load(AssetStore& store, AssetStore::Item& item) {
    // The item holds its asset weakly: while anything uses it, all callers share that one, and
    // afterwards it is decoded anew.
    if (AssetPtr<> loaded = item.loaded.lock()) return loaded;
    // If A refers to B and B to A, the second Load of A finds the flag set and throws, where it
    // would otherwise recurse without end. The guard comes after this check, so that the throwing
    // call does not clear the flag of the outer one.
    if (std::exchange(item.isLoading, true)) throw DataError(fmt::format("{} refers to itself", item.name));
    struct Loading {
        bool& flag;
        ~Loading() { flag = false; }
    } const loading{item.isLoading};

    AssetPtr<> asset = Reading(store, item, [&] { return DecodeAsset(store, item, m_Classes, ResolverFor(store)); });
    asset->setName(std::string(item.fileName()));
    item.loaded = asset;
    return asset;
}

AssetPtr<> AssetLibrary::TryLoad(AssetStore& store, std::string_view name) {
    AssetStore::Item* item = store.Find(name);
    if (!item || item->kind == Kind::Scene) return nullptr;
    try {
        // Reading has made a DataError of every standard exception but bad_alloc, which passes
        // through here to the caller.
        return Load(store, *item);
    } catch (const DataError& error) {
        LogSink::Write(LogType::Error, fmt::format("Cannot load {}", error.what()));
        return nullptr;
    }
}

std::unique_ptr<Node> AssetLibrary::ReadScene(std::string_view name) {
    // A loaded bundle comes first, so its scene hides a built-in one of the same name. If the
    // bundle's item is no scene, the built-in scenes are still tried.
    for (AssetStore* store : {FindLoadedBundle(name), &builtInScenes()}) {
        const AssetStore::Item* item = store ? store->Find(name) : nullptr;
        if (item && item->kind == Kind::Scene) return ReadScene(*store, *item);
    }
    throw DataError(fmt::format("There is no scene \"{}\", neither built in nor in a loaded bundle", name));
}

std::unique_ptr<Node> AssetLibrary::ReadScene(AssetStore& store, const AssetStore::Item& item) {
    return Reading(store, item, [&] {
        return ReadNodeTree(ParseJson(store.archive()->Read(*item.entry)), m_Classes, ResolverFor(store));
    });
}

// The resolver refers to the store without owning it, so it must not be used after the store is
// gone. It ignores the filter, and the reader has to check the type.
AssetResolver AssetLibrary::ResolverFor(AssetStore& store) {
    return [this, &store](std::string_view name, Fields::Accepts) { return Resolve(store, name); };
}

AssetPtr<> AssetLibrary::Resolve(AssetStore& from, std::string_view name) {
    // "Resources/a/b" is a path and looks up "a/b" among the built-ins alone. Any other name is a
    // file name, for which FindHolder picks the store.
    const bool isPath = name.starts_with(kBuiltInPrefix);
    AssetStore* holder = isPath ? &builtIns() : FindHolder(from, name);
    if (!holder) return nullptr;
    AssetStore::Item* item = isPath ? holder->Find(name.substr(kBuiltInPrefix.size())) : holder->FindFile(name);
    if (!item || item->kind == Kind::Scene) return nullptr;
    // Told before the load, and so also for an asset that then fails or is already loaded.
    onReference(from, *holder);
    return Load(*holder, *item);
}

// The nearest store wins: the one that refers, then the loaded bundles, then the built-ins, and
// last a packaged bundle that the catalog lists, which is opened here if need be. The built-in
// scenes are not searched for themselves.
AssetStore* AssetLibrary::FindHolder(AssetStore& from, std::string_view fileName) {
    if (&from != &builtInScenes() && from.FindFile(fileName)) return &from;
    if (AssetStore* bundle = FindLoadedBundle(fileName)) return bundle;
    if (builtIns().FindFile(fileName)) return &builtIns();
    // The name is lowered for the lookup, so the catalog's keys have to be in lower case.
    const auto listed = m_Catalog.find(Text::ToLower(fileName));
    return listed == m_Catalog.end() ? nullptr : PackagedBundle(listed->second).get();
}

AssetStore* AssetLibrary::FindLoadedBundle(std::string_view name) {
    // From the back, so that the bundle opened last wins where several have the name. The pointer
    // returned owns nothing, and the bundle must stay open while it is used.
    for (auto each = m_LoadedBundles.rbegin(); each != m_LoadedBundles.rend(); ++each) {
        if (const auto bundle = each->lock(); bundle && bundle->Find(name)) return bundle.get();
    }
    return nullptr;
}

}  // namespace Platform
