/*
 * Keeps the balance, the income and the upgrade prices on screen in step with the game. Opening
 * fills in the balance and the prices directly and events carry the later changes, while the
 * income text comes only with its own event. Separately, the frame update measures how long the
 * player has gone without a turbo and shows the tip.
 */
#include "game/panels/gaming_panel.h"

#include "framework/ui/manager/ui_mgr.h"
#include "game/data/big_int_to_short_helper.h"
#include "game/data/player_info_mgr.h"
#include "game/event_id.h"
#include "game/ui_id.h"
#include "game/util/turbo.h"
#include "platform/base/text/format.h"
#include "platform/engine/game_time.h"

namespace Meridel::Game {
namespace {

using BigIntToShortHelper::BigToShortString;

std::string IncomeText(float perSecond) {
    // Slow incomes are shown per minute, so 0.5 a second becomes 30 a minute.
    if (perSecond < 1) return Format("{0:f2}/min", perSecond * 60);
    return Format("{0}/sec", BigToShortString(SaturatingCast(perSecond)));
}

}  // namespace

void GamingPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_Atlas", m_Atlas)("m_LstUpgradeItem", m_LstUpgradeItem)("m_BtnSetting", m_BtnSetting);
    fields("m_TxtCoin", m_TxtCoin)("m_TxtIncome", m_TxtIncome)("m_ObjTips", m_ObjTips);
}

void GamingPanel::OnUIInit() {
    for (const Ref<UpgradeItem>& item : m_LstUpgradeItem) item->InitUI();
    m_BtnSetting->onClick.Add({this, &GamingPanel::OnClickSetting});
}

void GamingPanel::OnPanelOpen(const Args&) {
    OnUpdateProps();
    UpdatePrice();
    RegisterEvent(EventID::OnUpdateProps, {this, &GamingPanel::OnUpdateProps});
    RegisterEvent(EventID::OnUpdateIncomeSec, {this, &GamingPanel::OnUpdateIncomeSec});
    // Sent after the registrations, so that an answer through either event finds the panel
    // listening.
    SendEvent(EventID::OnUpgradeGamingInfo);
}

void GamingPanel::Update() {
    if (IsTurbo()) {
        m_ObjTips->SetActive(false);
        // The count starts at the full 5 seconds, so a new panel can show the tip almost at once.
        // After a turbo the whole wait has to pass again.
        m_NotTruboTime = 0;
        return;
    }
    m_NotTruboTime += Time::deltaTime();
    if (m_NotTruboTime > kSecondsBeforeTip) m_ObjTips->SetActive(true);
}

void GamingPanel::OnUpdateProps() {
    m_TxtCoin->setText(BigToShortString(PlayerInfoMgr::data()->GetCoins()));
    UpdatePrice();
}

void GamingPanel::UpdatePrice() {
    for (const Ref<UpgradeItem>& item : m_LstUpgradeItem) item->UpdatePrice();
}

void GamingPanel::OnUpdateIncomeSec(int, const Args& args) {
    // An event without arguments leaves the last income standing.
    if (!args.empty()) m_TxtIncome->setText(IncomeText(args[0].As<float>()));
}

void GamingPanel::OnClickSetting() {
    UIMgr::S().OpenTopPanel(UIID::SettingPanel);
}

}  // namespace Meridel::Game
