#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// The same in every run and build, so it may name files. It is no defence against chosen collisions.
constexpr std::int32_t StringHash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    return static_cast<std::int32_t>(hash);
}

}  // namespace Platform
