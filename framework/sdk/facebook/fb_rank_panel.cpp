/*
 * Lists the ranked Facebook users, one row each. Opening the panel, a login event and a log-out
 * all run UpdateUI, which asks the adapter for new scores if they are due and shows the ranking it
 * already has. When fresh scores are announced, only the list is updated. The rows are drawn from
 * m_DataArray, a copy of the adapter's pointers but not of the users themselves.
 */
#include "framework/sdk/facebook/fb_rank_panel.h"

#include "framework/sdk/facebook/facebook_social_adapter.h"
#include "framework/sdk/sdk_event_id.h"

namespace Torvik {
namespace {

constexpr int kRankLimit = 30;
constexpr int kCrowns = 3;

}  // namespace

void FBRankPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_LoginButton", m_LoginButton)("m_ListView", m_ListView)("m_CloseButton", m_CloseButton);
}

void FBRankPanel::OnUIInit() {
    if (m_LoginButton) m_LoginButton->onClick.Add([] { FBHelper::S().Login(); });
    if (m_CloseButton) m_CloseButton->onClick.Add({this, &FBRankPanel::CloseSelfPanel});
}

void FBRankPanel::OnOpen() {
    RegisterEvent(SDKEventID::OnFBLoginEvent, {this, [this](int, const Args&) { UpdateUI(); }});
    RegisterEvent(SDKEventID::OnFBRefreshRankScoreEvent, {this, [this](int, const Args&) { UpdateRankListview(); }});
    // A log-out forgets the users that the rows point at.
    RegisterEvent(SDKEventID::OnFBLogoutEvent, {this, [this](int, const Args&) { UpdateUI(); }});
    // Set before UpdateUI gives the list its row count, so that the rows can be filled.
    m_ListView->SetCellRenderer({this, &FBRankPanel::OnCellRenderer});
    UpdateUI();
}

void FBRankPanel::setReady2Show(bool ready) {
    // The new state is stored before the callback runs, so isReady2Show already answers with it
    // there. Setting the same state again calls nobody.
    if (std::exchange(m_IsReadyShow, ready) != ready && m_ReadyShowCallback) m_ReadyShowCallback();
}

void FBRankPanel::UpdateUI() {
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    // A player signed in without publish permission still sees the login button.
    if (m_LoginButton) m_LoginButton->node().SetActive(adapter.socialState() != SocialState::PublishPermission);
    if (adapter.isRankDataNeedRefresh()) adapter.RefreshRankScore(kRankLimit);
    UpdateRankListview();
}

void FBRankPanel::UpdateRankListview() {
    const std::vector<FacebookUserInfo*>& ranking = FacebookSocialAdapter::S().allGamerUserInfoList();
    // The rows must not outlive the users that a log-out forgets, so an empty ranking empties them too.
    m_DataArray = ranking;
    if (ranking.empty()) {
        m_ListView->node().SetActive(false);
        setReady2Show(false);
        return;
    }
    setReady2Show(true);
    m_ListView->node().SetActive(true);
    m_ListView->SetDataCount(static_cast<int>(ranking.size()));
}

void FBRankPanel::OnCellRenderer(Node& cell, int index) {
    // An index outside the current ranking, such as 5 with three users, leaves the cell untouched.
    if (index < 0 || index >= static_cast<int>(m_DataArray.size())) return;
    if (const Ref<FBRankCell> row = cell.Get<FBRankCell>()) row->SetData(*m_DataArray[index], index);
}

void FBRankCell::Describe(Fields& fields) {
    UListItemView::Describe(fields);
    fields("m_RankNum", m_RankNum)("m_NameLabel", m_NameLabel)("m_MaxScore", m_MaxScore)("m_Icon", m_Icon);
    fields("m_SelfBackGround", m_SelfBackGround)("m_FirstColor", m_FirstColor)("m_ScenedColor", m_ScenedColor);
    fields("m_RankIcon", m_RankIcon)("m_CrownImage", m_CrownImage);
}

void FBRankCell::SetData(const UserInfoBase& data, int index) {
    // Rows alternate: indexes 0 and 2 take the first colour, 1 and 3 the second.
    m_SelfBackGround->setColor(index % 2 == 1 ? m_ScenedColor : m_FirstColor);
    // Limited by the images supplied as well: with only two of them, index 2 shows "No.3" instead
    // of a crown.
    const bool crowned = index < kCrowns && index < static_cast<int>(m_CrownImage.size());
    if (crowned) m_RankIcon->setSprite(m_CrownImage[static_cast<std::size_t>(index)]->sprite());
    m_RankIcon->node().SetActive(crowned);
    // The crown takes the place of the rank text.
    m_RankNum->node().SetActive(!crowned);
    // The place comes from the row's index, not from the record's rank.
    m_RankNum->setText("No." + std::to_string(index + 1));
    m_NameLabel->setText(data.userName);
    m_Icon->setUserBase(&data);
    m_MaxScore->setText(std::to_string(data.gameSocre));
}

}  // namespace Torvik
