#pragma once

#include "platform/engine/render/device.h"
#include "platform/engine/render/gl/programs.h"
#include "platform/engine/render/gl/textures.h"

namespace Platform::Gl {

/// Draws with the OpenGL ES 3.0 context that is current for as long as it lives.
class Device final : public GraphicsDevice {
public:
    Device();

    /// Blacks the window out. The screen is the part of it that begins at the pixel `screenCorner`.
    void BeginFrame(glm::ivec2 screenCorner);

    void Draw(const RenderPass& pass) override;
    void ReadPixels(const RenderTexture* source, glm::ivec2 corner, Texture& into) override;

private:
    /// Gives the corner of the picture in its framebuffer.
    glm::ivec2 BindTarget(const RenderTexture* target);
    void Clear(const RenderPass& pass, glm::ivec2 corner);
    void Draw(const DrawBatch& batch, const RenderPass& pass, glm::ivec2 corner);

    Programs m_Programs;
    Textures m_Textures;
    Name<glDeleteVertexArrays> m_Layout{glGenVertexArrays};
    Name<glDeleteBuffers> m_Vertices{glGenBuffers};
    Name<glDeleteBuffers> m_Indices{glGenBuffers};
    glm::ivec2 m_ScreenCorner{0};
    /// The screen's depth counts as wiped, but nothing has needed it since.
    bool m_OwesDepthClear = false;
};

}  // namespace Platform::Gl
