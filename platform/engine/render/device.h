#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/material.h"

namespace Platform {

/// All that one draw call shares.
struct DrawState {
    /// Null for plain vertex colours.
    const Texture* texture = nullptr;
    /// Only for a shader that has settings of its own.
    const Material* effect = nullptr;
    /// In pixels of the target.
    std::optional<Rect> scissor;
    bool blends = false;
    bool writesDepth = false;
    bool testsAlpha = false;

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// One camera's picture, ready to draw. The vertices are in the world, and their colours are premultiplied.
struct RenderPass {
    const Camera& camera;
    Matrix4 worldToClip;
    std::span<const DrawVertex> vertices;
    std::span<const std::uint32_t> indices;
    std::span<const DrawBatch> batches;
};

/// What turns triangles into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual void Draw(const RenderPass& pass) = 0;
    /// Fills `into` from `source`, or from the screen when that is null, starting at the pixel `corner`.
    virtual void ReadPixels(const RenderTexture* source, glm::ivec2 corner, Texture& into) = 0;
};

}  // namespace Platform
