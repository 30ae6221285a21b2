#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The preferences store: small values by key, kept in one file. All of it may be used from any thread.
/// A key holds one value; asked for as another kind, it gives the fallback.
namespace Platform::Prefs {

/// Done by Host::Open. For a damaged file, or something that is no file in its place, the store starts empty, and the
/// first Save once the host writes the data folder keeps it aside with a warning, so that a start refused before then
/// leaves it where it is. An entry that is not of one of the three kinds is left out alone, with a warning. Throws
/// FileError, and changes nothing, for a file that cannot be read just now.
void Load(const std::filesystem::path& file);
/// Writes the file if anything has changed, once the host writes the data folder. A failure is logged and reported as
/// false, and the next call tries again.
bool Save();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
/// Keys and strings are UTF-8.
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace Platform::Prefs
