/*
 * Sorts the sources by their place into loose files, built-ins, built-in scenes and bundles, then
 * bakes each group into named entries. The suffix, and for plain JSON the keys as well, decide how
 * a source is baked. Within a group the sources bake in parallel, then the sprites are laid out
 * together in an atlas, and only then are the entries written, because a sprite's entry tells its
 * place there.
 */
#include "tools/packer/baking.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/files/files.h"
#include "platform/engine/assets/mesh_codec.h"
#include "tools/packer/includes.h"
#include "tools/packer/model_baker.h"
#include "tools/packer/parallel.h"
#include "tools/packer/picture/atlas.h"
#include "tools/packer/sound/sound_baker.h"

namespace Packer {
namespace {

using PackageFormat::EntryName;
using PackageFormat::Kind;

constexpr std::string_view kFontFolder = "/usr/share/fonts";

struct Baked {
    Kind kind = Kind::Text;
    std::string bytes;
    std::string fallbackFont;
    /// Of a sprite, whose bytes are only known once it has its place in an atlas.
    Picture picture;
};

// Takes the first file of exactly this name anywhere below the folder. If several folders hold
// one, the order of the directory walk decides.
std::string ReadInstalledFont(const std::string& fileName) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFontFolder)) {
        if (entry.path().filename() == fileName) return ReadFile(entry.path()).value();
    }
    throw DataError(fmt::format("the font \"{}\" is not installed; see scripts/packages.txt", fileName));
}

Baked BakeFont(const Source& source) {
    struct FontSource {
        void Describe(Fields& fields) { fields("file", file)("fallback", fallback); }
        std::string file, fallback;
    } font;
    FromJsonText(source.text, font, UnknownFields::Refuse);
    // The fallback is optional: left empty, it gives no bytes, and BakeGroup then writes no entry
    // for it.
    return {Kind::Font, ReadInstalledFont(font.file), font.fallback.empty() ? "" : ReadInstalledFont(font.fallback)};
}

// A "class" key makes data, and any of the four keys below makes a template. JSON with none of
// them is packed as text in its original layout, not as a dump. Scenes skip both tests.
Baked BakeJson(const Source& source, const Sources& sources) {
    const Json json = source.json();
    const bool isScene = source.place == Place::Scenes || source.suffix == ".scene.json";
    if (isScene && source.place == Place::Resources) throw DataError("a built-in scene belongs in Scenes");
    if (!isScene && json.contains("class")) return {Kind::Data, json.dump()};
    const auto has = [&](const char* key) { return json.contains(key); };
    if (!isScene && !has("name") && !has("include") && !has("behaviours") && !has("children")) {
        return {Kind::Text, source.text};
    }
    Json tree = ExpandIncludes(json, sources);
    // A scene is always named after its source, a template only if it has no name itself. The test
    // looks at the JSON before expansion, because an include leaves the name of the included
    // source in the tree.
    if (isScene || !has("name")) tree["name"] = source.name;
    return {isScene ? Kind::Scene : Kind::Template, tree.dump()};
}

Baked BakeSource(const Source& source, const Sources& sources, const BakeCache& cache) {
    const std::string& suffix = source.suffix;
    if (suffix == ".json" || suffix == ".scene.json") return BakeJson(source, sources);
    // Plain and scene JSON have returned by now, so what is left here can't be a scene.
    if (source.place == Place::Scenes) throw DataError("only scenes belong in Scenes");
    if (suffix == ".txt") return {Kind::Text, source.text};
    if (suffix == ".atlas.json") return {Kind::Atlas, source.text};
    if (suffix == ".font.json") return BakeFont(source);
    // The text is the whole key of the cached result, so BakeSound gets nothing else to work from.
    if (suffix == ".sound.json") return {Kind::Sound, cache.Get(source.text, [&] { return BakeSound(source.text); })};
    if (suffix == ".model.json") {
        const auto findSource = [&](std::string_view name) { return sources.Named(name).json(); };
        return {Kind::Mesh, EncodeMesh(*BakeModel(source.json(), findSource))};
    }
    if (suffix == ".svg") {
        Picture picture = BakeSvg(source, cache);
        if (picture.isTexture) return {Kind::Texture, std::move(picture.png)};
        return {.kind = Kind::Sprite, .picture = std::move(picture)};
    }
    throw DataError(fmt::format("unknown kind of source \"{}\"", suffix));
}

/// Bakes the sources of the group's members, and gives each member its kind.
void BakeGroup(Group& group, const Sources& sources, const BakeCache& cache) {
    std::vector<Baked> baked(group.members.size());
    // The vector has its full size before the tasks start and each task writes only its own slot,
    // so they need no lock.
    InParallel(baked.size(), [&](std::size_t index) {
        const Source& source = *group.members[index].source;
        baked[index] = source.Blame([&] { return BakeSource(source, sources, cache); });
    });

    // These point into `baked`, which must not change its size from here on.
    std::vector<Picture*> sprites;
    for (Baked& each : baked) {
        if (each.kind == Kind::Sprite) sprites.push_back(&each.picture);
    }
    for (AtlasPage& page : BakeAtlas(sprites, fmt::format("{}atlas", PackageFormat::kPrivate), cache)) {
        group.entries[EntryName(page.name, Kind::Texture)] = std::move(page.png);
    }

    for (std::size_t index = 0; index < baked.size(); ++index) {
        // Bound by reference, so that the bytes can be moved out and the sprite is the one that
        // went through BakeAtlas.
        auto& [kind, bytes, fallbackFont, picture] = baked[index];
        const std::string name = group.members[index].source->assetName();
        // AddBundle reads this kind later to tell scenes from other assets.
        group.members[index].kind = kind;
        group.entries[EntryName(name, kind)] = kind == Kind::Sprite ? ToJsonText(picture.sprite) : std::move(bytes);
        // Font and fallback share a name and differ only in their kind.
        if (!fallbackFont.empty()) group.entries[EntryName(name, Kind::FallbackFont)] = std::move(fallbackFont);
    }
}

}  // namespace

BakedContent Bake(const Sources& sources, const BakeCache& cache) {
    BakedContent content;
    for (const Source& source : sources.all()) {
        switch (source.place) {
            case Place::Loose:
                // The parsed value is dropped: this only checks the JSON, and the text is packed
                // as it stands.
                if (source.suffix == ".json") static_cast<void>(source.json());
                content.loose[source.path] = source.text;
                break;
            // Members point into `sources`, which must therefore outlive the returned content.
            case Place::Resources: content.resources.members.push_back({&source}); break;
            case Place::Scenes: content.scenes.members.push_back({&source}); break;
            // The folder before the slash is that of its configuration file.
            case Place::Bundle:
                // A bundle "forest" becomes "forest/forest.bundle".
                content.bundles[fmt::format("{0}/{0}.bundle", source.bundle)].members.push_back({&source});
                break;
            // Gets no entry of its own.
            case Place::Parts: break;
        }
    }
    BakeGroup(content.resources, sources, cache);
    BakeGroup(content.scenes, sources, cache);
    for (auto& [name, bundle] : content.bundles) BakeGroup(bundle, sources, cache);
    return content;
}

}  // namespace Packer
