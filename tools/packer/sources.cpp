/*
 * Gathers the files of the content folders into a list ordered by path. The constructor first
 * settles which file stands for each relative path, and only then reads the files, so one that has
 * been replaced is never opened. An index by lower-case name, filled in the same pass, serves
 * Named.
 */
#include "tools/packer/sources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/files/files.h"
#include "platform/base/text/text.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResourcesFolder = "Resources/";

Source ReadSource(const std::string& path, const fs::path& file) {
    // "hero.anim.json" splits into "hero" and ".anim.json"; without a point the suffix is empty.
    const std::string fileName = file.filename();
    const std::size_t point = std::min(fileName.find('.'), fileName.size());
    Source source{.file = file, .path = path, .name = fileName.substr(0, point), .suffix = fileName.substr(point)};
    source.text = ReadFile(file).value_or("");

    if (path.starts_with(kResourcesFolder)) source.place = Place::Resources;
    if (path.starts_with("Scenes/")) source.place = Place::Scenes;
    if (path.starts_with("Parts/")) source.place = Place::Parts;
    if (path.starts_with("Bundles/")) {
        const std::vector<std::string> steps = Text::Split(path, '/');
        // "Bundles/Forest/tree.png" has three steps; a file directly in Bundles has two, and no
        // folder to name its bundle.
        if (steps.size() < 3) source.Fail("it must lie in the folder of a bundle");
        source.place = Place::Bundle;
        source.bundle = Text::ToLower(steps[1]);
    }
    return source;
}

}  // namespace

void Source::Fail(std::string_view problem) const {
    throw SourceError(fmt::format("{}: {}", file.string(), problem));
}

Json Source::json() const {
    return Blame([this] { return ParseJson(text); });
}

std::string Source::assetName() const {
    if (place != Place::Resources) return name;
    // "Resources/UI/button.png" becomes "UI/button": 23 characters less 10 in front and 4 behind.
    return path.substr(kResourcesFolder.size(), path.size() - kResourcesFolder.size() - suffix.size());
}

Sources::Sources(std::span<const fs::path> folders) {
    std::map<std::string, fs::path> files;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string fileName = entry.path().filename();
            if (!entry.is_regular_file() || fileName.starts_with('.') || fileName.ends_with('~')) continue;
            // The key is relative to its own folder, so the same path in a later folder overwrites
            // the entry.
            files[entry.path().lexically_relative(folder)] = entry.path();
        }
    }
    for (const auto& [path, file] : files) {
        const Source& source = m_All.emplace_back(ReadSource(path, file));
        // These two stay out of the index: they may share names, and Named does not find them.
        if (source.place == Place::Loose || source.place == Place::Scenes) continue;
        // Holds a position, not a pointer, because the vector moves its elements as it grows.
        const auto [other, isNew] = m_Named.emplace(Text::ToLower(source.name), m_All.size() - 1);
        if (!isNew) source.Fail(fmt::format("its name is taken by {}", m_All[other->second].path));
    }
}

const Source& Sources::Named(std::string_view name) const {
    const auto found = m_Named.find(Text::ToLower(name));
    if (found == m_Named.end()) throw DataError(fmt::format("there is no source named \"{}\"", name));
    return m_All[found->second];
}

}  // namespace Packer
