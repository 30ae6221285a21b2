#pragma once

#include <string_view>

#include "framework/core/singleton/mono_singleton.h"
#include "framework/res/res_loader.h"
#include "game/prelude.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Meridel::Game {

/// A small stage whose camera renders models into a texture.
class RenderCamMgr final : public TMonoSingleton<RenderCamMgr> {
public:
    static constexpr std::string_view kSingletonName = "RenderCamMgr";

    void Describe(Fields& fields) override;

    /// The live picture; both are null without a camera.
    [[nodiscard]] AssetPtr<Sprite> GetRenderSprite() const;
    [[nodiscard]] AssetPtr<RenderTexture> GetTexture() const;

    /// An instance of the template `name`, called the same; null when there is none.
    Ref<Node> LoadRes(std::string_view name, Node* parent);
    Ref<Node> LoadFreak(std::string_view name) { return LoadRes(name, &*transFreaksRoot); }
    void ReleaseRes(std::string_view name);

    void OpenLight() { ResetStage(true); }
    /// Also clears the stage.
    void CloseLight();
    void ClearAllModel();

    Ref<Camera> renderCam;
    /// The parent of the models on show.
    Ref<Node> transFreaksRoot;
    Ref<Node> lightRoot;

private:
    void ResetStage(bool lit);

    Pooled<ResLoader> m_ResLoader;
};

}  // namespace Meridel::Game
