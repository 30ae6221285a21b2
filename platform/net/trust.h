#pragma once

#include <filesystem>

/// Whose certificates the HTTP, WebSocket and SMTP clients accept. From any thread.
namespace Platform::Net {

/// Trusts the certificates in this file, in place of the system's, for later connections of this run.
void SetCaFile(const std::filesystem::path& file);
/// Empty while the system's are trusted.
std::filesystem::path caFile();

}  // namespace Platform::Net
