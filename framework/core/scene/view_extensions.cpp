#include "framework/core/scene/view_extensions.h"

#include <algorithm>

#include "framework/core/scene/node_extensions.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/screen.h"

namespace Torvik::CustomExtensions {
namespace {

constexpr float kDpPerInch = 160;

void PlaceAtViewportPoint(const Camera& uiCamera, Vector3 viewport, Node& uiTarget) {
    uiTarget.setPosition(uiCamera.ViewportToWorldPoint(viewport));
    SetLocalZ(uiTarget, 0);
}

}  // namespace

Vector3 GetMeshSize(const Node& node) {
    const Ref<Renderer> renderer = node.Get<Renderer>();
    return renderer ? renderer->bounds().size() : Vector3(0);
}

Vector3 GetMeshCenter(Node& node) {
    const std::vector<Ref<Renderer>> renderers = node.GetAllInChildren<Renderer>(Search::IncludeInactive);
    if (renderers.empty()) return node.position();
    Vector3 sum(0);
    for (const Ref<Renderer>& renderer : renderers) sum += renderer->bounds().center();
    return sum / static_cast<float>(renderers.size());
}

AssetPtr<Texture> toTexture2D(const RenderTexture& source, int size) {
    const AssetPtr<Texture> whole = source.ReadPixels();
    auto square = std::make_shared<Texture>(size, size);
    const std::span<Color32> pixels = square->EditPixels();
    for (int y = 0; y < std::min(size, whole->height()); ++y) {
        std::copy_n(&whole->pixels()[y * whole->width()], std::min(size, whole->width()), &pixels[y * size]);
    }
    return square;
}

float Pixel2DP(float pixel) {
    return pixel * kDpPerInch / Screen::dpi();
}

float DP2Pixel(float dp) {
    return Screen::dpi() / kDpPerInch * dp;
}

void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScreen, Node& uiTarget) {
    PlaceAtViewportPoint(uiCamera, sceneCamera.ScreenToViewportPoint(posInScreen), uiTarget);
}

void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScene, Node& uiTarget) {
    PlaceAtViewportPoint(uiCamera, sceneCamera.WorldToViewportPoint(posInScene), uiTarget);
}

Vector3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vector3 uiPos) {
    const Vector3 point = sceneCamera.ViewportToWorldPoint(uiCamera.WorldToViewportPoint(uiPos));
    return {point.x, point.y, 0};
}

Ref<Toggle> GetActive(const ToggleGroup& group) {
    const std::vector<Ref<Toggle>> toggles = group.ActiveToggles();
    return toggles.empty() ? nullptr : toggles.front();
}

}  // namespace Torvik::CustomExtensions
