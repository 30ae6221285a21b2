#pragma once

#include <filesystem>
#include <vector>

#include "platform/engine/class_registry.h"

namespace Packer {

struct Job {
    std::filesystem::path package;
    std::filesystem::path cacheFolder;
    /// Each is laid over those before it.
    std::vector<std::filesystem::path> contentFolders;
    Platform::ClassRegistry classes;
};

/// Makes the package, the same for the same sources, and leaves an older one alone if anything is wrong with them. It
/// runs an engine of its own, so none may be running. Throws an error that names the source.
void Pack(const Job& job);

/// The program: PACKAGE CACHE_FOLDER CONTENT_FOLDER...
int Main(int argc, char** argv, Platform::ClassRegistry classes);

}  // namespace Packer
