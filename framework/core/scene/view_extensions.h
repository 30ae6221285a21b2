#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/canvas/controls/toggle.h"
#include "platform/engine/render/camera.h"

/// Sizes, pictures, and the ways between the scene, the screen and the user interface.
namespace Torvik::CustomExtensions {

/// Of the node's own renderer; zero if it has none.
Vector3 GetMeshSize(const Node& node);
/// The mean of the centres of the renderers on and below the node, switched on or not; its position if there are none.
Vector3 GetMeshCenter(Node& node);

/// A square picture with the lower left corner of `source` in its own.
AssetPtr<Texture> toTexture2D(const RenderTexture& source, int size);

// A dp is a 160th of an inch.
float Pixel2DP(float pixel);
float DP2Pixel(float dp);

// Puts `uiTarget` over that point, at the local depth 0.
void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScreen, Node& uiTarget);
void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vector3 posInScene, Node& uiTarget);
/// Its z is 0.
Vector3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vector3 uiPos);

/// The first toggle that is on, or null.
Ref<Toggle> GetActive(const ToggleGroup& group);

}  // namespace Torvik::CustomExtensions
