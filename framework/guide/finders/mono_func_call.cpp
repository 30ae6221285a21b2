/*
 * Finds a node through a UINodeFinder and calls a listed method on it, passing on the node that
 * the method returns.
 */
#include "framework/guide/finders/mono_func_call.h"

#include "framework/guide/script/guide_names.h"

namespace Torvik {

void MonoFuncCall::SetParam(const Args& param) {
    m_Finder = std::dynamic_pointer_cast<UINodeFinder>(GuideParam::TryAsFinder(param[0]));
    // The cast also gives null for a finder of another kind.
    if (!m_Finder) throw BadValue("a UINodeFinder is expected");
    m_TypeName = GuideParam::AsText(param[1]);
    m_FuncName = GuideParam::AsText(param[2]);
    // Arguments are appended, so SetParam is meant to run once per object.
    for (std::size_t i = 3; i < param.size(); ++i) m_FuncParam.push_back(GuideParam::AsText(param[i]));
}

Ref<Node> MonoFuncCall::FindNodeInner() {
    const Ref<Node> node = m_Finder ? m_Finder->FindNode(true) : nullptr;
    return node ? GuideNames::S().Call(*node, m_TypeName, m_FuncName, m_FuncParam) : nullptr;
}

}  // namespace Torvik
