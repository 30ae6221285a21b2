#pragma once

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/graphics/render_texture_config.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/render/camera.h"

namespace Torvik {

/// Shows what a camera of its own sees in a UI image. The camera moves to the ModelShow3DMgr, and dies with the view.
class ModelShow3D final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Image", m_Image)("m_Camera", m_Camera)("m_Config", m_Config); }
    void Awake() override;
    void OnDestroy() override;

    /// The model belongs under this node.
    [[nodiscard]] Node& cameraRoot() const { return m_Camera->node(); }

private:
    Ref<RawImage> m_Image;
    Ref<Camera> m_Camera;
    RenderTextureConfig m_Config;
    AssetPtr<RenderTexture> m_RenderTexture;
};

/// Stands the cameras of the model views apart, on a layer of their own.
class ModelShow3DMgr final : public TMonoSingleton<ModelShow3DMgr> {
public:
    static constexpr std::string_view kSingletonName = "ModelShow3DMgr";

    void Describe(Fields& fields) override { fields("m_OffsetX", m_OffsetX); }

    void AddModelShow(ModelShow3D& target);
    /// Starts from the first place again when the manager holds just one camera.
    Vector3 RequestNextPosition();

private:
    int m_OffsetX = 100;
    int m_NextCount = 0;
};

}  // namespace Torvik
