/*
 * Helpers for moving, tinting, measuring and arranging canvas nodes. They keep no state, so a
 * result holds only for the layout at the time of the call and must be asked for again when sizes
 * change. AddUIEffect takes its drawing order from GetLayerOffset, so the two agree on which
 * canvas counts.
 */
#include "framework/ui/layout/ui_helper.h"

#include "framework/ui/manager/ui_mgr.h"
#include "platform/engine/canvas/controls/pointer_events.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/renderer.h"

namespace Torvik {
namespace {

void SetLocalX(Node& node, float x) {
    const Vector3 position = node.localPosition();
    node.setLocalPosition({x, position.y, position.z});
}

}  // namespace

void UIHelper::AttachUI(Ref<Node> node, Ref<Node> parent) {
    if (!node) return;
    RectTransform& rect = RectTransform::Of(*node);
    // Read before the move: under the new parent the kept local values would give another world
    // rotation, and the anchored position may shift.
    const Vector2 position = rect.anchoredPosition();
    const Quaternion rotation = node->rotation();
    node->SetParent(parent.get(), Keep::Local);
    rect.setAnchoredPosition(position);
    node->setRotation(rotation);
}

void UIHelper::SetUINodeColor(Ref<Node> root, Color color) {
    if (!root) return;
    root->ForEachNode([color](const Node& node) {
        if (const Ref<Image> image = node.Get<Image>()) image->setColor(color);
        if (const Ref<Label> label = node.Get<Label>()) label->setColor(color);
    });
}

bool UIHelper::IsPointOverGameObjectMobile() {
    return Input::touchCount() > 0 && PointerEvents::IsPointerOverUI();
}

std::array<Vector2, 2> RectTransformHelper::GetRectTransformViewPort(const RectTransform& rect) {
    const Camera& camera = *UIMgr::S().uiRoot()->uiCamera();
    const std::array<Vector3, 4> corners = rect.worldCorners();
    return {camera.WorldToViewportPoint(corners[0]), camera.WorldToViewportPoint(corners[2])};
}

void UICenterHelper::CenterImageWithText(Image& image, Label& text, float offset) {
    const float imageWidth = image.preferredWidth();
    // With an image of 40, a gap of 10 and a text of 100, start is -75: the image's middle goes to
    // -55 and the text's left edge to -25, so the text ends at 75. This counts on an image with a
    // centred pivot.
    const float start = -(text.preferredWidth() + imageWidth + offset) / 2;
    SetLocalX(image.node(), start + imageWidth / 2);
    SetLocalX(text.node(), start + imageWidth + offset);
}

void UIEffectHelper::AddUIEffect(Ref<Node> parent, Ref<Node> effectRoot, int offsetOrder) {
    if (!parent || !effectRoot) return;
    const int order = GetLayerOffset(parent, offsetOrder);
    effectRoot->SetParent(parent.get());
    // Inactive renderers are included so that those switched on later have the order too. All get
    // the same one, which replaces any order among themselves.
    for (const Ref<Renderer>& renderer : effectRoot->GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->setSortingOrder(order);
    }
}

int UIEffectHelper::GetLayerOffset(Ref<Node> parent, int offsetOrder) {
    const Ref<Canvas> canvas = parent ? parent->GetInParents<Canvas>() : nullptr;
    return offsetOrder + (canvas ? canvas->sortingOrder() : 0);
}

}  // namespace Torvik
