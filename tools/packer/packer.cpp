/*
 * Bakes the content folders into one package file, in two rounds. The first assembles every entry
 * but the bundles' configuration and writes it as a draft, which a private engine opens. The
 * second adds the configuration, using what validation returned while that engine was running, and
 * zips again. The job's own package is replaced last, so a throw on the way leaves it as it was.
 */
#include "tools/packer/packer.h"

#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/files/files.h"
#include "platform/base/text/text.h"
#include "platform/engine/engine.h"
#include "tools/packer/bundle_export.h"
#include "tools/packer/scratch_folder.h"
#include "tools/packer/validation.h"

namespace Packer {
namespace {

using namespace PackageFormat;

void AddUnder(Entries& package, std::string_view folder, const Entries& entries) {
    for (const auto& [name, content] : entries) package[std::string(folder) + name] = content;
}

/// All of the package but the bundles' configuration.
Entries Assemble(const BakedContent& content) {
    Entries package{{std::string(kServices), "{}"}};
    AddUnder(package, kRoot, content.loose);
    AddUnder(package, kResources, content.resources.entries);
    AddUnder(package, kScenes, content.scenes.entries);
    Json catalog = Json::object();
    for (const auto& [name, bundle] : content.bundles) {
        const std::string entry = std::string(kBundles) + name;
        package[entry] = MakeZip(bundle.entries);
        // Keys are lower-cased, so a lookup must lower-case the name too.
        for (const Group::Member& member : bundle.members) catalog[Text::ToLower(member.source->name)] = entry;
    }
    package[std::string(kCatalog)] = catalog.dump();
    return package;
}

}  // namespace

void Pack(const Job& job) {
    const Sources sources(job.contentFolders);
    const BakedContent content = Bake(sources, BakeCache(job.cacheFolder));
    Entries package = Assemble(content);

    // Declared before the engine and so destroyed after it, because the engine's data folder and
    // draft lie inside.
    const ScratchFolder scratch(job.cacheFolder);
    const std::filesystem::path draft = scratch.path() / "draft.obb";
    AppendToFile(draft, MakeZip(package));
    // Not passed on, yet it has to outlive the validation and export below.
    const Engine engine({.dataFolder = scratch.path() / "data", .package = draft, .classes = job.classes});
    AddBundleConfiguration(package, content, Validate(content), scratch.path() / "export");
    ReplaceFile(job.package, MakeZip(package));
}

int Main(int argc, char** argv, ClassRegistry classes) {
    // The program's name and three arguments, so at least one content folder.
    if (argc < 4) {
        fmt::print(stderr, "Usage: {} PACKAGE CACHE_FOLDER CONTENT_FOLDER...\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        Pack({argv[1], argv[2], {argv + 3, argv + argc}, std::move(classes)});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Packer
