/*
 * Places instances of loaded templates under a parent node and offers the camera's target texture
 * as a picture. One resource loader, made at the first load, serves the later loads and releases.
 * Opening and closing the light share one reset of the stage.
 */
#include "game/camera/render_cam_mgr.h"

#include "platform/engine/scene/template.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {

void RenderCamMgr::Describe(Fields& fields) {
    fields("renderCam", renderCam)("transFreaksRoot", transFreaksRoot)("lightRoot", lightRoot);
}

AssetPtr<Sprite> RenderCamMgr::GetRenderSprite() const {
    const AssetPtr<Texture> texture = GetTexture();
    // Each call makes a new sprite over the same texture, so a caller that needs it often should
    // keep it.
    return texture ? std::make_shared<Sprite>(texture) : nullptr;
}

AssetPtr<RenderTexture> RenderCamMgr::GetTexture() const {
    return renderCam ? renderCam->targetTexture() : nullptr;
}

Ref<Node> RenderCamMgr::LoadRes(std::string_view name, Node* parent) {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate(kSingletonName);
    const AssetPtr<Template> loaded = m_ResLoader->LoadSync<Template>(name);
    if (!loaded) return nullptr;
    Node& instance = Instantiate(loaded->root(), parent);
    instance.setName(std::string(name));
    return instance;
}

void RenderCamMgr::ReleaseRes(std::string_view name) {
    // Without a loader nothing has been loaded yet, so there is nothing to release.
    if (m_ResLoader) m_ResLoader->ReleaseRes(name);
}

void RenderCamMgr::CloseLight() {
    ResetStage(false);
    ClearAllModel();
}

void RenderCamMgr::ClearAllModel() {
    for (const Ref<Node>& model : transFreaksRoot->children()) {
        if (model) model->Destroy();
    }
}

void RenderCamMgr::ResetStage(bool lit) {
    lightRoot->SetActive(lit);
    // A tween still running would turn the root away again after its angles are set to zero.
    Tweens::Kill(*transFreaksRoot);
    transFreaksRoot->setLocalEulerAngles({0, 0, 0});
}

}  // namespace Meridel::Game
