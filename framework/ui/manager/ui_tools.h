#pragma once

#include "framework/core/prelude.h"
#include "platform/engine/scene/node.h"

namespace Torvik {

/// Each acts on a whole subtree, its inactive nodes included.
namespace UITools {

void SetGameObjectLayer(Node& root, int layer);
void SetCanvasState(Node& root, bool state);
void SetGraphicRaycasterState(Node& root, bool state);

}  // namespace UITools

}  // namespace Torvik
