#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/render/color32.h"

namespace Platform {

/// Bilinear and Trilinear use the mipmaps of a texture that has them.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };
EnumMembers MembersOf(FilterMode);
EnumMembers MembersOf(WrapMode);

/// A picture. Its rows run from the bottom up, so pixel (0, 0) and texture coordinate (0, 0) are the lower left corner;
/// alpha is not premultiplied. It reaches the graphics device when it is first drawn, and again after each change.
class Texture : public Asset {
public:
    static constexpr int kLargestSide = 8192;

    /// Throws std::invalid_argument for a side outside 1 to kLargestSide.
    Texture(int width, int height, Color32 fill = {});

    /// From the bytes of a PNG or JPEG file; null when they are neither.
    static AssetPtr<Texture> Decode(std::string_view bytes);
    /// One white pixel.
    static const AssetPtr<Texture>& white();

    /// The bytes of a file.
    [[nodiscard]] std::string EncodeToPNG() const;
    [[nodiscard]] std::string EncodeToJPG(int quality = 75) const;

    [[nodiscard]] int width() const { return m_Width; }
    [[nodiscard]] int height() const { return m_Height; }
    [[nodiscard]] Vector2 size() const { return {m_Width, m_Height}; }

    /// A picture from a file may have let its pixels go while the graphics device holds them: they are decoded again.
    [[nodiscard]] std::span<const Color32> pixels() const;
    /// Whether it has pixels to send to the graphics device, which a render texture has not.
    [[nodiscard]] bool hasPixels() const { return !m_Pixels.empty() || !m_File.empty(); }
    /// The pixels for writing; counts as a change.
    [[nodiscard]] std::span<Color32> EditPixels();
    /// Lets the pixels go while they can be decoded again from the file, which is until they are edited. For the
    /// graphics device, once it holds its copy: a picture then takes its memory once, not twice.
    void ReleasePixels() const;
    /// Throws std::out_of_range outside the picture.
    [[nodiscard]] Color32 GetPixel(int x, int y) const;
    /// Goes up with every change of the pixels.
    [[nodiscard]] std::uint32_t version() const { return m_Version; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    /// For pictures that are drawn at less than half their size.
    bool mipmaps = false;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

private:
    void RestorePixels() const;

    int m_Width;
    int m_Height;
    mutable std::vector<Color32> m_Pixels;
    /// The file that the pixels came from, while they are still its.
    std::string m_File;
    std::uint32_t m_Version = 0;
};

/// A picture that a camera draws. Its pixels stay on the graphics device: ReadPixels fetches them.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height, WithoutPixels{}) {}

    /// One of that size that has been released, with whatever it showed, or a new one.
    static AssetPtr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(AssetPtr<RenderTexture> texture);

    /// A copy of the whole picture, or of an area in pixels. Black where nothing has been drawn.
    [[nodiscard]] AssetPtr<Texture> ReadPixels() const;
    [[nodiscard]] AssetPtr<Texture> ReadPixels(Rect area) const;
};

}  // namespace Platform
