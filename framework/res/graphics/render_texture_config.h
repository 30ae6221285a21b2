#pragma once

#include "framework/core/maths/int_vector.h"
#include "framework/core/prelude.h"
#include "platform/engine/render/texture/texture.h"

namespace Torvik {

/// The settings of a picture that a camera draws into, as a field of a behaviour.
struct RenderTextureConfig {
    /// Four half-precision channels.
    static constexpr int kDefaultFormat = 2;

    void Describe(Fields& fields);
    /// A temporary texture, for the caller to give back with RenderTexture::ReleaseTemporary. Throws
    /// std::invalid_argument for a size that no texture can have.
    [[nodiscard]] AssetPtr<RenderTexture> Allocate() const;

    /// In pixels; content gives it as [width, height].
    Vector2Int m_Size;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    WrapMode m_WrapMode = WrapMode::Clamp;

    // Only stored: the engine draws into eight bits a channel, always with a depth buffer.
    int m_Depth = 0;
    int m_Format = kDefaultFormat;
    int m_ReadWrite = 0;
};

}  // namespace Torvik
