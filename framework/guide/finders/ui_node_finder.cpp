/*
 * Looks up a node by panel name and path, afresh at each search, so the result follows panels as
 * they open and close.
 */
#include "framework/guide/finders/ui_node_finder.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {

Ref<Node> UINodeFinder::FindTransformInPanel(std::string_view targetPanelName, std::string_view targetUINodePath) {
    const UIData* data = UIDataTable::Get(targetPanelName);
    const Ref<AbstractPanel> panel = data ? UIMgr::S().FindPanel(data->uiID()) : nullptr;
    // Covers both a name that is not in the table and a panel that is not open.
    if (!panel) return nullptr;

    const bool isRoot = targetUINodePath.empty();
    const Ref<Node> node = isRoot ? Ref<Node>(panel->node()) : panel->node().Find(targetUINodePath);
    // The root is returned even when it is switched off; only a node found by path must be active
    // itself.
    return node && RectTransform::Find(*node) && (isRoot || node->activeSelf()) ? node : nullptr;
}

void UINodeFinder::SetParam(const Args& param) {
    m_TargetPanel = GuideParam::AsText(param[0]);
    if (param.size() > 1) m_TargetUINode = GuideParam::AsText(param[1]);
}

}  // namespace Torvik
