#pragma once

#include <map>
#include <string>

namespace Packer {

/// Contents by entry name.
using Entries = std::map<std::string, std::string>;

/// The bytes of a zip archive, which are the same for the same entries. Nothing is compressed: pictures and sounds
/// already are, and the rest is small and is read the sooner for it.
std::string MakeZip(const Entries& entries);

}  // namespace Packer
