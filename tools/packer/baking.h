#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/assets/package_format.h"
#include "tools/packer/bake_cache.h"
#include "tools/packer/sources.h"
#include "tools/packer/zip_writer.h"

namespace Packer {

/// What goes into the built-ins, the built-in scenes or one bundle.
struct Group {
    struct Member {
        const Source* source;
        PackageFormat::Kind kind;
    };

    std::vector<Member> members;
    Entries entries;
};

struct BakedContent {
    /// Files that are packed as they stand, by their path.
    Entries loose;
    Group resources;
    Group scenes;
    /// By the bundle's name.
    std::map<std::string, Group> bundles;
};

/// Turns every source into the entries that the engine reads. Throws SourceError.
BakedContent Bake(const Sources& sources, const BakeCache& cache);

}  // namespace Packer
