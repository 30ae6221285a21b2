#pragma once

#include <string>
#include <vector>

namespace Platform::Net {

/// This machine's own name.
std::string hostName();

/// The IPv4 addresses of a name, dotted, in the resolver's order; none if it is unknown. Blocks while it is looked up.
std::vector<std::string> IPv4AddressesOf(const std::string& name);

}  // namespace Platform::Net
