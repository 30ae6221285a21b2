/*
 * Holds pictures in memory and decides when their pixels may be dropped, decoded again or changed.
 * A picture from a file can shed its pixels until the first edit; reading or editing brings them
 * back first. Render textures carry no pixels here: released ones are pooled for the run, and
 * reading them goes through Rendering.
 */
#include "platform/engine/render/texture/texture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/core/run_local.h"
#include "platform/engine/render/rendering.h"

namespace Platform {
namespace {

struct SharedTextures {
    static constexpr std::size_t kMostSpares = 4;

    AssetPtr<Texture> white = std::make_shared<Texture>(1, 1, Color32{255, 255, 255, 255});
    std::vector<AssetPtr<RenderTexture>> spares;
};

}  // namespace

EnumMembers MembersOf(FilterMode) {
    using enum FilterMode;
    static constexpr EnumMember kMembers[] = {{Point, "Point"}, {Bilinear, "Bilinear"}, {Trilinear, "Trilinear"}};
    return kMembers;
}

EnumMembers MembersOf(WrapMode) {
    using enum WrapMode;
    static constexpr EnumMember kMembers[] = {{Repeat, "Repeat"}, {Clamp, "Clamp"}, {Mirror, "Mirror"}};
    return kMembers;
}

Texture::Texture(int width, int height, WithoutPixels) : m_Width(width), m_Height(height) {
    // The constructor with a fill delegates here first, so a bad size throws before memory is
    // asked for.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw std::invalid_argument(fmt::format("A texture cannot be {} by {} pixels", width, height));
    }
}

Texture::Texture(int width, int height, Color32 fill) : Texture(width, height, WithoutPixels{}) {
    // At most 8192 * 8192 = 67108864, which fits an int.
    m_Pixels.assign(static_cast<std::size_t>(width * height), fill);
}

const AssetPtr<Texture>& Texture::white() {
    return RunLocal<SharedTextures>().white;
}

std::span<const Color32> Texture::pixels() const {
    RestorePixels();
    return m_Pixels;
}

std::span<Color32> Texture::EditPixels() {
    RestorePixels();
    // Restoring comes first because it decodes from m_File. The file then goes, or a later release
    // and restore would undo the edit.
    std::string().swap(m_File);
    ++m_Version;
    return m_Pixels;
}

void Texture::ReleasePixels() const {
    // Without a file the pixels could not be had again, so they stay. The swap frees the memory,
    // which clear() would keep.
    if (!m_File.empty()) std::vector<Color32>().swap(m_Pixels);
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || x >= m_Width || y < 0 || y >= m_Height) {
        throw std::out_of_range(fmt::format("The texture has no pixel ({}, {})", x, y));
    }
    return pixels()[static_cast<std::size_t>(y * m_Width + x)];
}

AssetPtr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& spares = RunLocal<SharedTextures>().spares;
    const auto found = std::ranges::find(spares, Vector2(width, height), &Texture::size);
    if (found == spares.end()) return std::make_shared<RenderTexture>(width, height);
    AssetPtr<RenderTexture> texture = std::move(*found);
    spares.erase(found);
    return texture;
}

void RenderTexture::ReleaseTemporary(AssetPtr<RenderTexture> texture) {
    auto& spares = RunLocal<SharedTextures>().spares;
    // A texture released twice would otherwise be listed twice and handed to two callers.
    if (!texture || std::ranges::find(spares, texture) != spares.end()) return;
    // The front is the one released longest ago.
    if (spares.size() == SharedTextures::kMostSpares) spares.erase(spares.begin());
    spares.push_back(std::move(texture));
}

AssetPtr<Texture> RenderTexture::ReadPixels() const {
    return ReadPixels({0, 0, size().x, size().y});
}

AssetPtr<Texture> RenderTexture::ReadPixels(Rect area) const {
    return Rendering::S().ReadPixels(this, area);
}

}  // namespace Platform
