#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/base/values/value.h"

/// What the stand-ins were asked, one JSON object to a line. It may be used from any thread, and is written by a
/// thread of its own.
namespace Platform::Journal {

/// A file that would grow beyond this is renamed to "<name>.1", over the one before, and a new one begins.
inline constexpr std::size_t kMaxBytes = 2 << 20;

/// Done by Host::Open; until then lines are dropped. From then on they wait in memory until BeginWriting.
void Open(const std::filesystem::path& file);
/// Done by Host::BeginWriting.
void BeginWriting();
/// Never waits for the disk: lines are dropped if it falls far behind.
void Append(std::string_view service, std::string_view call, const ValueMap& args);
/// Returns once every line so far is in the file, if the file is written yet.
void Flush();

}  // namespace Platform::Journal
