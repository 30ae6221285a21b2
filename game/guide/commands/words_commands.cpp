/*
 * Shows guide text, either in a panel that stays for the step or as a toast that ends it at once.
 * WordsCommand opens and closes the panel, and its subclasses choose which panel and, through
 * m_Layer, where it opens.
 */
#include "game/guide/commands/words_commands.h"

#include "framework/i18n/td_language.h"
#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/page/abstract_anim_panel.h"
#include "framework/ui/panels/float_message.h"

namespace Meridel::Game {

void WordsCommand::SetParam(const Args& param) {
    m_NeedClose = GuideParam::AsFlag(param[0]);
    // The flag stays in the list, so the panel finds the text's key at index 1.
    m_Params = param;
}

void WordsCommand::OnStart() {
    if (m_Layer) UIMgr::S().OpenPanel(m_Panel, *m_Layer, {}, m_Params);
}

void WordsCommand::OnFinish(bool forceClean) {
    const Ref<AbstractAnimPanel> panel = UIMgr::S().FindPanel(m_Panel).As<AbstractAnimPanel>();
    if (!panel || !(m_NeedClose || forceClean)) return;
    // A panel that has yet to show has nothing to hide, and would appear after its step.
    panel->hasOpen() ? panel->HideSelfWithAnim() : UIMgr::S().ClosePanel(panel);
}

void MyGuideWordsCommand::SetParam(const Args& param) {
    WordsCommand::SetParam(param);
    if (param.size() <= 4) return;
    const std::string layer = GuideParam::AsText(param[4]);
    if (layer == "Top") return;
    // Text other than "Top" or "Bottom" empties m_Layer, and OnStart then opens nothing.
    m_Layer = layer == "Bottom" ? std::optional(PanelType::Bottom) : std::nullopt;
}

void FloatWordsCommand::OnStart() {
    FloatMessage::S().ShowMsg(TDLanguageTable::Get(m_Word));
    FinishStep();
}

}  // namespace Meridel::Game
