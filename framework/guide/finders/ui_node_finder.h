#pragma once

#include "framework/guide/script/guide_param.h"

namespace Torvik {

/// Parameters: a panel's short name, and the path of a node in it; without a path, the panel's root.
class UINodeFinder final : public IUINodeFinder {
public:
    /// In the topmost open instance. A node that is itself switched off is not found, whatever its parents are.
    static Ref<Node> FindTransformInPanel(std::string_view targetPanelName, std::string_view targetUINodePath);

    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override;
    Ref<Node> FindNode(bool /*search*/) override { return FindTransformInPanel(m_TargetPanel, m_TargetUINode); }
    [[nodiscard]] std::string ToString() const { return "Panel:" + m_TargetPanel + ",UI:" + m_TargetUINode; }

private:
    std::string m_TargetPanel;
    std::string m_TargetUINode;
};

}  // namespace Torvik
