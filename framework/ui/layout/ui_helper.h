#pragma once

#include <array>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

namespace UIHelper {

/// Gives the node a new parent, keeping its anchored position, size, local scale and world rotation.
void AttachUI(Ref<Node> node, Ref<Node> parent);

/// Colours every image and text of the subtree.
void SetUINodeColor(Ref<Node> root, Color color);
inline void SetUINodeGrey(Ref<Node> root) {
    SetUINodeColor(root, {0.5f, 0.5f, 0.5f, 1});
}
inline void SetUINodeNormal(Ref<Node> root) {
    SetUINodeColor(root, Color());
}

/// Whether there is a touch, and it is on UI that takes it.
bool IsPointOverGameObjectMobile();
inline bool IsPointOverGameObject() {
    return IsPointOverGameObjectMobile();
}

}  // namespace UIHelper

namespace RectTransformHelper {

/// The lower left and the upper right corner, in the UI camera's viewport.
std::array<Vector2, 2> GetRectTransformViewPort(const RectTransform& rect);

}  // namespace RectTransformHelper

namespace UICenterHelper {

/// Centres an image, a gap of `offset` and a text on x = 0. The text's pivot is its left edge.
void CenterImageWithText(Image& image, Label& text, float offset);

}  // namespace UICenterHelper

namespace UIEffectHelper {

/// Puts an effect under `parent`, where it is drawn that many orders above the parent's canvas.
void AddUIEffect(Ref<Node> parent, Ref<Node> effectRoot, int offsetOrder = 1);
/// `offsetOrder` plus the sorting order of the canvas on or above `parent`, if there is one.
int GetLayerOffset(Ref<Node> parent, int offsetOrder = -1);

}  // namespace UIEffectHelper

}  // namespace Torvik
