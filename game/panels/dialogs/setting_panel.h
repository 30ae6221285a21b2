#pragma once

#include "framework/ui/page/abstract_anim_panel.h"
#include "game/prelude.h"
#include "platform/engine/canvas/controls/toggle.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// The switches for sound, music and vibration. Sound governs music too, and music needs sound. The template has all
/// three on, so that showing the player's choices never changes them.
class SettingPanel final : public AbstractAnimPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideComplete() override;

private:
    void OnSoundStateChanged(bool isOn);
    void OnMusicStateChanged(bool isOn);
    void OnShockStateChanged(bool isOn);
    void OnClickClose() { HideSelfWithAnim(); }

    Ref<Label> m_TxtVer;
    Ref<Toggle> m_TogBtnSound;
    Ref<Toggle> m_TogBtnShock;
    Ref<Toggle> m_TogBtnMusic;
    Ref<Button> m_BtnClose;
};

}  // namespace Meridel::Game
