#pragma once

#include "framework/sdk/facebook/fb_photo_view.h"
#include "framework/ui/page/abstract_panel.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"

namespace Torvik {

/// Signs the player in with read permission, and offers a retry after a failure.
class FBLoginPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;
    BackKeyCodeResult OnBackKeyDown() override;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;

private:
    void Login2FB();
    void OnFBLoginEvent(int key, const Args& args);

    Ref<Button> m_RetryButton;
    Ref<Button> m_OKButton;
    Ref<Button> m_CloseButton;
};

/// Asks before signing a player with publish permission out.
class FBLogoutPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    void Logout2FB();

    Ref<Button> m_OKButton;
    Ref<Button> m_CloseButton;
};

/// The player's name, score, place and photo, asked for as long as they are unknown.
class FBPlayerInfoPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;
    /// Does nothing: the labels keep what they showed until the player's record arrives.
    void ShowLoadingUI() {}

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const Args& args) override;

private:
    void UpdateUI();

    Ref<FBPhotoView> m_HighQualityIcon;
    Ref<FBPhotoView> m_LowQualityIcon;
    Ref<Button> m_CloseButton;
    Ref<Label> m_NameLabel;
    Ref<Label> m_ScoreLabel;
    Ref<Label> m_RankLabel;
};

/// Buttons for trying the Facebook layer out.
class FBTestPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

    /// Shows the player's photo in the child "UserIcon".
    void OnLogin(bool isLogin);

protected:
    void OnUIInit() override;

private:
    static void OnClickShareButton();

    Ref<Button> m_LoginButton;
    Ref<Button> m_OpenInvitePanelButton;
    Ref<Button> m_OpenSharePanelButton;
    Ref<Button> m_OpenRankPanelButton;
    Ref<Button> m_OpenScoreTestButton;
    Ref<Button> m_LikeButton;
};

}  // namespace Torvik
