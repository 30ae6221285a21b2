#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/values/fields.h"

/// What the packer and the engine agree on. The package is a zip archive, and so is each bundle inside it. An asset is
/// an entry named "<name>.<kind>".
namespace Platform::PackageFormat {

inline constexpr std::string_view kRoot = "assets/";
inline constexpr std::string_view kResources = "assets/Resources/";
inline constexpr std::string_view kScenes = "assets/Scenes/";
inline constexpr std::string_view kBundles = "assets/Assets/";
inline constexpr std::string_view kServices = "assets/services.json";
/// A JSON object: for the lower-case name of each asset of a bundle, that bundle's entry.
inline constexpr std::string_view kCatalog = "assets/catalog.json";

enum class Kind { Template, Scene, Data, Text, Mesh, Texture, Sprite, Atlas, Sound, Font, FallbackFont };

/// In the order of Kind.
inline constexpr std::array<std::string_view, 11> kSuffixes = {
    ".template", ".scene", ".data", ".text", ".mesh", ".texture", ".sprite", ".atlas", ".sound", ".font", ".fallback"};

inline std::string EntryName(std::string_view name, Kind kind) {
    return std::string(name).append(kSuffixes[static_cast<std::size_t>(kind)]);
}

/// Begins the name of an asset that only serves others, such as the page of an atlas. It is in no list of names.
inline constexpr char kPrivate = '#';

/// A sprite's entry, as JSON. Lengths are in pixels of the texture.
struct SpriteRecord {
    void Describe(Fields& fields) {
        fields("texture", texture)("rect", rect)("pivot", pivot)("border", border)("pixelsPerUnit", pixelsPerUnit);
    }

    std::string texture;
    /// From the texture's bottom left corner.
    Rect rect;
    Vector2 pivot{0.5f};
    /// Left, bottom, right, top.
    Vector4 border{0};
    float pixelsPerUnit = 100;
};

}  // namespace Platform::PackageFormat
