/*
 * Passes each switch on to where its setting lives: sound and music to AudioMgr, vibration to
 * Prefs. The sound and music handlers also set each other's toggle, so that the two switches agree
 * with the settings.
 */
#include "game/panels/dialogs/setting_panel.h"

#include "framework/core/config/engine_define.h"
#include "framework/res/audio/audio_mgr.h"
#include "platform/host/host.h"
#include "platform/host/prefs.h"

namespace Meridel::Game {

void SettingPanel::Describe(Fields& fields) {
    AbstractAnimPanel::Describe(fields);
    fields("m_TxtVer", m_TxtVer)("m_BtnClose", m_BtnClose);
    fields("m_TogBtnSound", m_TogBtnSound)("m_TogBtnShock", m_TogBtnShock)("m_TogBtnMusic", m_TogBtnMusic);
}

void SettingPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_TogBtnSound->onValueChanged.Add({this, &SettingPanel::OnSoundStateChanged});
    m_TogBtnShock->onValueChanged.Add({this, &SettingPanel::OnShockStateChanged});
    m_TogBtnMusic->onValueChanged.Add({this, &SettingPanel::OnMusicStateChanged});
    m_BtnClose->onClick.Add({this, &SettingPanel::OnClickClose});
}

void SettingPanel::OnPanelOpen(const Args&) {
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
    m_TxtVer->setText("v" + Host::appVersion());
    m_TogBtnSound->setIsOn(AudioMgr::S().isSoundEnable());
    m_TogBtnMusic->setIsOn(AudioMgr::S().isMusicEnable());
    // With nothing saved yet, the default of 1 turns vibration on.
    m_TogBtnShock->setIsOn(Prefs::GetInt(EngineDefine::BUZZ_STATE, 1) > 0);
}

void SettingPanel::OnSoundStateChanged(bool isOn) {
    AudioMgr::S().setIsSoundEnable(isOn);
    AudioMgr::S().setIsMusicEnable(isOn);
    m_TogBtnMusic->setIsOn(isOn);
}

// Turning music off leaves sound alone, but turning it on brings sound back with it, as music is
// not to play while sound is off.
void SettingPanel::OnMusicStateChanged(bool isOn) {
    AudioMgr::S().setIsMusicEnable(isOn);
    if (!isOn) return;
    AudioMgr::S().setIsSoundEnable(true);
    m_TogBtnSound->setIsOn(true);
}

void SettingPanel::OnShockStateChanged(bool isOn) {
    Prefs::SetInt(EngineDefine::BUZZ_STATE, isOn ? 1 : 0);
}

// The close button only starts the hiding animation; the panel closes here, once that has
// finished.
void SettingPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

}  // namespace Meridel::Game
