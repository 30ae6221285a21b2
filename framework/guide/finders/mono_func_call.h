#pragma once

#include <vector>

#include "framework/guide/finders/ui_node_finder.h"
#include "framework/guide/script/abstract_guide_command.h"

namespace Torvik {

/// Calls a method that is listed in GuideNames: as a command once at its start, and as a finder at every search, which
/// finds the node that the method gives. Parameters: a UINodeFinder, the full name of a behaviour on its node, the
/// method's name, and the method's arguments.
class MonoFuncCall final : public AbstractGuideCommand, public IUINodeFinder {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 3; }
    void SetParam(const Args& param) override;
    Ref<Node> FindNode(bool /*search*/) override { return FindNodeInner(); }
    [[nodiscard]] std::string ToString() const { return "Panel:" + m_TypeName + ",UI:" + m_FuncName; }

private:
    void OnStart() override { FindNodeInner(); }
    Ref<Node> FindNodeInner();

    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
};

}  // namespace Torvik
