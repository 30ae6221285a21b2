/*
 * Builds a zip archive in memory with libzip. MakeZip adds the entries in the order of the map,
 * closes the archive, which writes it into a buffer, and reads that buffer back. The fixed order
 * and time keep the bytes the same.
 */
#include "tools/packer/zip_writer.h"

#include <ctime>
#include <memory>
#include <stdexcept>

#include <zip.h>

namespace Packer {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot make a zip archive");
}

/// An archive holds local times, so this is the same moment of the local calendar in every time zone.
std::time_t FixedTime() {
    // Noon on 1 January 2000; -1 leaves it to mktime whether summer time applies.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

void AddEntry(zip_t* archive, const std::string& name, const std::string& content) {
    // The 0 leaves the bytes with the caller: they are not copied, and must live until zip_close
    // reads them.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t added = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once it has been added.
    if (added < 0) zip_source_free(source);
    Check(added >= 0);
    const auto index = static_cast<zip_uint64_t>(added);
    Check(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
    Check(zip_file_set_mtime(archive, index, FixedTime(), 0) == 0);
}

}  // namespace

std::string MakeZip(const Entries& entries) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           &zip_discard);
    Check(archive != nullptr);
    // The archive takes over one reference and drops it on closing; this second one keeps the
    // buffer readable afterwards.
    zip_source_keep(buffer.get());
    for (const auto& [name, content] : entries) AddEntry(archive.get(), name, content);
    Check(zip_close(archive.get()) == 0);
    // A successful zip_close has already freed the archive, so the pointer must not discard it
    // again. After a failure it still does.
    static_cast<void>(archive.release());

    zip_stat_t about;
    Check(zip_source_stat(buffer.get(), &about) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(about.size, '\0');
    Check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size()));
    return bytes;
}

}  // namespace Packer
