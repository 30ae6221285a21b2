#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/values/json_fields.h"
#include "tools/packer/prelude.h"

namespace Packer {

/// A DataError that already says in which file it is.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the top folder of a source makes of it.
enum class Place { Loose, Resources, Scenes, Bundle, Parts };

/// One file of the content.
struct Source {
    /// Runs `work`, and puts this file's path before the message of an exception from it.
    template <class Work>
    auto Blame(Work work) const {
        try {
            return work();
        } catch (const SourceError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
    [[noreturn]] void Fail(std::string_view problem) const;

    [[nodiscard]] Json json() const;
    /// What it is loaded by: the path below Resources for a built-in, otherwise its name.
    [[nodiscard]] std::string assetName() const;

    std::filesystem::path file;
    /// From the content folder.
    std::string path;
    /// The file's name up to its first point, and the rest.
    std::string name, suffix;
    Place place = Place::Loose;
    /// The folder below Bundles, in lower case.
    std::string bundle;
    std::string text;
};

/// All the content, in the order of its paths.
class Sources {
public:
    /// A file of a later folder takes the place of one with the same path. Throws SourceError for a file that is
    /// misplaced, or has another's name.
    explicit Sources(std::span<const std::filesystem::path> folders);

    [[nodiscard]] const std::vector<Source>& all() const { return m_All; }
    /// The asset or part of that name, in any letter case. Throws DataError if there is none.
    [[nodiscard]] const Source& Named(std::string_view name) const;

private:
    std::vector<Source> m_All;
    std::map<std::string, std::size_t> m_Named;
};

}  // namespace Packer
