#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Testing {

/// For each entry of a package, its new bytes, or nothing to take it out. "<bundle entry>|<name>" is an entry of a
/// bundle of the package.
using PackageChanges = std::map<std::string, std::optional<std::string>>;

/// Writes a copy of `package` to `to` with `changes`. Its checksums are sound, as if it had been built so.
void WriteRepacked(const std::filesystem::path& package, const std::filesystem::path& to,
                   const PackageChanges& changes);

}  // namespace Testing
