/*
 * Walks a node's subtree to set layers on the nodes themselves, or to switch their canvases and
 * raycasters on and off.
 */
#include "framework/ui/manager/ui_tools.h"

#include "platform/engine/canvas/canvas.h"
#include "platform/engine/canvas/controls/graphic_raycaster.h"

namespace Torvik {
namespace {

template <class T>
void SetAllEnabled(Node& root, bool enabled) {
    // Inactive nodes are included, so one that is activated later already has the wanted state.
    for (const Ref<T>& each : root.GetAllInChildren<T>(Search::IncludeInactive)) each->setEnabled(enabled);
}

}  // namespace

void UITools::SetGameObjectLayer(Node& root, int layer) {
    root.ForEachNode([layer](Node& node) { node.setLayer(layer); });
}

void UITools::SetCanvasState(Node& root, bool state) {
    SetAllEnabled<Canvas>(root, state);
}

void UITools::SetGraphicRaycasterState(Node& root, bool state) {
    SetAllEnabled<GraphicRaycaster>(root, state);
}

}  // namespace Torvik
