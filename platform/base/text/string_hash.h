#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// Runs over the text's UTF-16 code units, up to a unit 0. Save files are named by it, so it must never change. It is
/// no defence against chosen collisions.
std::int32_t StringHash(std::string_view text);

}  // namespace Platform
