/*
 * Rewrites a zip package in memory with entries replaced, added or taken out. WriteRepacked reads
 * all entries into a map, applies the changes to it and zips the map anew; a change inside a
 * bundle makes the same round trip on the bundle's bytes first.
 */
#include "tests/support/repacked.h"

#include "platform/base/files/files.h"
#include "platform/base/files/zip_archive.h"
#include "tools/packer/zip_writer.h"

namespace Testing {
namespace {

Packer::Entries EntriesOf(const Platform::ZipArchive& archive) {
    Packer::Entries entries;
    for (const Platform::ZipArchive::Entry& entry : archive.entries()) entries[entry.name] = archive.Read(entry);
    return entries;
}

void Change(Packer::Entries& entries, const std::string& name, const std::optional<std::string>& bytes) {
    if (bytes) {
        entries[name] = *bytes;
    } else {
        entries.erase(name);
    }
}

}  // namespace

void WriteRepacked(const std::filesystem::path& package, const std::filesystem::path& to,
                   const PackageChanges& changes) {
    Packer::Entries entries = EntriesOf(Platform::ZipArchive(package));
    // The changes come sorted by name, and "x" sorts before "x|y", so a bundle that is replaced
    // whole can still have single entries changed after that.
    for (const auto& [name, bytes] : changes) {
        const std::size_t bar = name.find('|');
        if (bar == std::string::npos) {
            Change(entries, name, bytes);
            continue;
        }
        // For "x|y" this is the entry "x"; at() throws if the package has none. Being a reference,
        // it lets the new zip below take the old one's place in the map.
        std::string& bundle = entries.at(name.substr(0, bar));
        Packer::Entries inner = EntriesOf(Platform::ZipArchive(bundle, name.substr(0, bar)));
        Change(inner, name.substr(bar + 1), bytes);
        bundle = Packer::MakeZip(inner);
    }
    Platform::ReplaceFile(to, Packer::MakeZip(entries));
}

}  // namespace Testing
