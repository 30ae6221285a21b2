#pragma once

#include <optional>
#include <unordered_map>

#include "platform/engine/render/gl/gl_name.h"
#include "platform/engine/render/texture/texture.h"

namespace Platform::Gl {

/// The device's copies of the textures, with premultiplied alpha so that filtering leaves no dark fringes.
class Textures {
public:
    /// Uploads what has changed.
    void Bind(const Texture& texture);
    /// Binds the framebuffer that draws into `target`.
    void BindTarget(const RenderTexture& target);
    /// Frees the copies of the textures that have ended.
    void Sweep();

private:
    struct Copy {
        explicit Copy(const Texture& texture);

        ObjectId owner;
        Name<glDeleteTextures> name{glGenTextures};
        bool hasMipmaps;
        std::optional<std::uint32_t> version;
        std::optional<std::pair<FilterMode, WrapMode>> sampling;
        Name<glDeleteFramebuffers> framebuffer;
        Name<glDeleteRenderbuffers> depth;
    };

    Copy& CopyOf(const Texture& texture);
    void Upload(const Texture& texture);

    std::unordered_map<std::uint64_t, Copy> m_Copies;
    std::vector<Color32> m_Strip;
};

}  // namespace Platform::Gl
