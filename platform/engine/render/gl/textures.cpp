/*
 * Keeps one GL texture for each Texture, found by object number and made with fixed storage at
 * first use. Bind sends pixels only when the version has changed and sampling only when the
 * settings differ, both judged by what the copy remembers. BindTarget attaches a framebuffer to
 * the same copy, so what is drawn there can be sampled through Bind. An ended texture's copy stays
 * until Sweep runs.
 */
#include "platform/engine/render/gl/textures.h"

#include <algorithm>

namespace Platform::Gl {
namespace {

/// Smaller levels would blend the neighbours in an atlas.
constexpr int kMostLevels = 4;
// Rows premultiplied at a time, which bounds the scratch buffer: a texture 1024 wide needs 65536
// pixels of it, however tall.
constexpr int kStripRows = 64;

// Rounds to the nearest value: channel 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
// division would give 1.
Color32 Premultiplied(Color32 pixel) {
    const auto scale = [alpha = pixel.a](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

void SetSampling(FilterMode filter, WrapMode wrap, bool hasMipmaps) {
    const GLint enlarging = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint shrinking = enlarging;
    if (hasMipmaps && filter == FilterMode::Bilinear) shrinking = GL_LINEAR_MIPMAP_NEAREST;
    if (hasMipmaps && filter == FilterMode::Trilinear) shrinking = GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);

    const GLint edge = wrap == WrapMode::Repeat   ? GL_REPEAT
                       : wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                  : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

}  // namespace

Textures::Copy::Copy(const Texture& texture)
    : owner(texture.objectId()), hasMipmaps(texture.mipmaps && texture.hasPixels()) {
    // A full chain for 256 by 64 has 9 levels and is cut to 4; 4 by 2 has only 3, and GL refuses
    // more than the full chain.
    const int levels = std::min(std::ilogb(std::max(texture.width(), texture.height())) + 1, kMostLevels);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, hasMipmaps ? levels : 1, GL_RGBA8, texture.width(), texture.height());
}

Textures::Copy& Textures::CopyOf(const Texture& texture) {
    return m_Copies.try_emplace(texture.objectId().number(), texture).first->second;
}

void Textures::Bind(const Texture& texture) {
    Copy& copy = CopyOf(texture);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // A new copy has no version, which differs from any number, so the first Bind uploads.
    if (std::exchange(copy.version, texture.version()) != texture.version() && texture.hasPixels()) {
        Upload(texture);
        if (copy.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        texture.ReleasePixels();
    }
    const std::pair sampling(texture.filterMode, texture.wrapMode);
    if (std::exchange(copy.sampling, sampling) != sampling)
        SetSampling(sampling.first, sampling.second, copy.hasMipmaps);
}

void Textures::Upload(const Texture& texture) {
    const auto width = static_cast<std::size_t>(texture.width());
    for (int y = 0; y < texture.height(); y += kStripRows) {
        // A height of 100 goes up as 64 rows and then 36.
        const int rows = std::min(kStripRows, texture.height() - y);
        m_Strip.resize(rows * width);
        std::ranges::transform(texture.pixels().subspan(y * width, m_Strip.size()), m_Strip.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, texture.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, m_Strip.data());
    }
}

void Textures::BindTarget(const RenderTexture& target) {
    Copy& copy = CopyOf(target);
    if (copy.framebuffer != 0) return glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);

    copy.depth = Name<glDeleteRenderbuffers>(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width(), target.height());
    copy.framebuffer = Name<glDeleteFramebuffers>(glGenFramebuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depth);
    // New storage has undefined contents, and glClear obeys the scissor and the depth mask, so
    // both are opened first. Later calls return above and keep what was drawn.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Textures::Sweep() {
    std::erase_if(m_Copies, [](const auto& entry) { return !entry.second.owner.isAlive(); });
}

}  // namespace Platform::Gl
