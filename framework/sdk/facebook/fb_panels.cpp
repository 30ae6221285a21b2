/*
 * Puts the login, logout and player-info dialogs and a test panel on top of FacebookSocialAdapter.
 * The panels keep no account data: they read the adapter's state when needed and ask it to log in,
 * log out or refresh. Login results and new player data come back as SDK events, registered in
 * OnOpen, and their handlers bring the buttons and labels up to date.
 */
#include "framework/sdk/facebook/fb_panels.h"

#include "framework/core/event/event_system.h"
#include "framework/core/log/log.h"
#include "framework/sdk/facebook/facebook_social_adapter.h"
#include "framework/sdk/facebook/fb_photo_res.h"
#include "framework/sdk/sdk_event_id.h"
#include "framework/ui/manager/engine_ui.h"

namespace Torvik {
namespace {

void Show(const Ref<Button>& button, bool shown) {
    button->node().SetActive(shown);
}

}  // namespace

void FBLoginPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_RetryButton", m_RetryButton)("m_OKButton", m_OKButton)("m_CloseButton", m_CloseButton);
}

void FBLoginPanel::OnUIInit() {
    m_RetryButton->onClick.Add({this, &FBLoginPanel::Login2FB});
    for (const Ref<Button>& button : {m_CloseButton, m_OKButton})
        button->onClick.Add({this, &FBLoginPanel::CloseSelfPanel});
}

void FBLoginPanel::OnOpen() {
    RegisterEvent(SDKEventID::OnFBLoginEvent, {this, &FBLoginPanel::OnFBLoginEvent});
}

void FBLoginPanel::OnPanelOpen(const Args& /*args*/) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    // Opening the panel starts the login at once; the retry button runs the same method again.
    Login2FB();
}

// Closes the panel even while the login hides the retry and close buttons.
BackKeyCodeResult FBLoginPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void FBLoginPanel::Login2FB() {
    // Both stay hidden while a login runs, so no second one can be started from here.
    // OnFBLoginEvent brings them back after a failure.
    Show(m_RetryButton, false);
    Show(m_CloseButton, false);
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    // States are compared by their order. From Logined upwards there is no prompt whose event
    // could show the OK button, so it is shown directly.
    if (adapter.socialState() < SocialState::Logined) {
        adapter.PromptForLogin();
    } else {
        Show(m_OKButton, true);
    }
}

void FBLoginPanel::OnFBLoginEvent(int /*key*/, const Args& args) {
    // The first argument tells whether the login succeeded. On success the retry and close buttons
    // stay hidden and OK is the button that closes the panel.
    if (args[0].As<bool>()) {
        Show(m_OKButton, true);
    } else {
        Show(m_CloseButton, true);
        Show(m_RetryButton, true);
    }
}

void FBLogoutPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_OKButton", m_OKButton)("m_CloseButton", m_CloseButton);
}

void FBLogoutPanel::OnUIInit() {
    m_CloseButton->onClick.Add({this, &FBLogoutPanel::CloseSelfPanel});
    m_OKButton->onClick.Add({this, &FBLogoutPanel::Logout2FB});
}

void FBLogoutPanel::OnPanelOpen(const Args& /*args*/) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
}

void FBLogoutPanel::Logout2FB() {
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    // In any other state the click only closes the panel and leaves the session as it is.
    if (adapter.socialState() == SocialState::PublishPermission) adapter.LogOutSocialPlatform();
    CloseSelfPanel();
}

void FBPlayerInfoPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_HighQualityIcon", m_HighQualityIcon)("m_LowQualityIcon", m_LowQualityIcon)("m_CloseButton",
                                                                                         m_CloseButton);
    fields("m_NameLabel", m_NameLabel)("m_ScoreLabel", m_ScoreLabel)("m_RankLabel", m_RankLabel);
}

void FBPlayerInfoPanel::OnUIInit() {
    m_CloseButton->onClick.Add({this, &FBPlayerInfoPanel::CloseSelfPanel});
}

void FBPlayerInfoPanel::OnOpen() {
    // Handles the answer to the refresh that UpdateUI asks for: the second run finds the record
    // and fills the labels.
    RegisterEvent(SDKEventID::OnFBRefreshPlayerInfoEvent, {this, [this](int, const Args&) { UpdateUI(); }});
}

void FBPlayerInfoPanel::OnPanelOpen(const Args& /*args*/) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    UpdateUI();
}

void FBPlayerInfoPanel::UpdateUI() {
    FacebookSocialAdapter& adapter = FacebookSocialAdapter::S();
    const FacebookUserInfo* self = adapter.selfUserInfo();
    // Without a record there is nothing to draw, so this run only asks for one and leaves the
    // labels alone.
    if (!self) return adapter.RefreshSelfPlayerInfo();
    m_NameLabel->setText(self->userName);
    // A record without a score or a place shows its defaults here, -1 and 0.
    m_ScoreLabel->setText(std::to_string(self->gameSocre));
    m_RankLabel->setText(std::to_string(self->rank));
    for (const Ref<FBPhotoView>& icon : {m_HighQualityIcon, m_LowQualityIcon}) icon->setUserBase(self);
}

void FBTestPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_LoginButton", m_LoginButton)("m_OpenInvitePanelButton", m_OpenInvitePanelButton);
    fields("m_OpenSharePanelButton", m_OpenSharePanelButton)("m_OpenRankPanelButton", m_OpenRankPanelButton);
    fields("m_OpenScoreTestButton", m_OpenScoreTestButton)("m_LikeButton", m_LikeButton);
}

void FBTestPanel::OnUIInit() {
    // Of its buttons only the share button does anything yet.
    m_OpenSharePanelButton->onClick.Add(&FBTestPanel::OnClickShareButton);
}

void FBTestPanel::OnClickShareButton() {
    Log::i("This is the share Button Click");
}

void FBTestPanel::OnLogin(bool isLogin) {
    if (!isLogin) return;
    Log::i("init Icon");
    // The icon may sit anywhere in the panel, and its image view on a node of its own inside it.
    Ref<Node> icon;
    node().ForEachNode([&icon](Node& child) {
        // The walk goes on after a hit, so the check for an empty icon keeps the first match.
        if (!icon && child.name() == "UserIcon") icon = &child;
    });
    // Inactive children count too, so an image view that is still hidden is found.
    const Ref<NetImageView> view = icon ? icon->GetInChildren<NetImageView>(Search::IncludeInactive) : nullptr;
    if (!view) return;
    // The prefix marks the bare user id as a Facebook photo. As no size follows the id, the photo
    // is requested without one.
    view->setPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
    view->setImageUrl(FacebookSocialAdapter::selfUserID());
}

}  // namespace Torvik
