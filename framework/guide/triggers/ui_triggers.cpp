#include "framework/guide/triggers/ui_triggers.h"

#include "framework/ui/manager/ui_mgr.h"

namespace Torvik {
namespace {

/// The panels that do not count as being on top. Empty until the first TopPanelTrigger is started.
struct BlackList {
    std::vector<EnumValue> ids;
};

}  // namespace

void TopPanelTrigger::SetParam(const Args& param) {
    m_UIID = UIDataTable::PanelName2UIID(GuideParam::AsText(param[0]));
}

bool TopPanelTrigger::isReady() const {
    return m_UIID >= 0 && UIMgr::S().FindTopPanel(RunLocal<BlackList>().ids, false) == m_UIID;
}

void TopPanelTrigger::OnStart() {
    std::vector<EnumValue>& ids = RunLocal<BlackList>().ids;
    if (ids.empty())
        ids = {UIDataTable::PanelName2UIID("GuideHandPanel"), UIDataTable::PanelName2UIID("HighlightMaskPanel")};
    ReportOn(EngineEventID::OnPanelUpdate);
}

bool UINodeTrigger::isReady() const {
    return m_Finder && static_cast<bool>(m_Finder->FindNode(true)) == m_ReadyIfFound;
}

void UINodeTrigger::OnStart() {
    ReportOn(EngineEventID::OnPanelUpdate);
    Report();
}

}  // namespace Torvik
