/*
 * Plays click sounds through AudioMgr along two routes: SoundButton does it at the end of its own
 * click handling, while ButtonSoundCompo listens to the Button on its node between OnEnable and
 * OnDisable. Both routes end in PlayClick, which picks the name, and they share the default name
 * kept in RunLocal.
 */
#include "framework/res/audio/sound_button.h"

#include "framework/res/audio/audio_mgr.h"

namespace Torvik {
namespace {

struct ClickSounds {
    bool enabled = true;
    std::string defaultName;
};

void PlayClick(const std::string& ownSound) {
    const std::string& name = ownSound.empty() ? SoundButton::defaultClickSound() : ownSound;
    if (!name.empty()) AudioMgr::S().PlaySound(name);
}

}  // namespace

bool SoundButton::enableSoundButton() {
    return RunLocal<ClickSounds>().enabled;
}

void SoundButton::setEnableSoundButton(bool enable) {
    RunLocal<ClickSounds>().enabled = enable;
}

const std::string& SoundButton::defaultClickSound() {
    return RunLocal<ClickSounds>().defaultName;
}

void SoundButton::setDefaultClickSound(std::string name) {
    RunLocal<ClickSounds>().defaultName = std::move(name);
}

void SoundButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("m_IsSoundEnable", m_IsSoundEnable)("m_ClickSound", m_ClickSound)("m_UseDefaultSound", m_UseDefaultSound);
}

void SoundButton::OnClicked() {
    Button::OnClicked();
    if (!m_IsSoundEnable || !enableSoundButton()) return;
    // PlayClick falls back to the default for an empty name, so this test is what keeps a button
    // silent that has m_UseDefaultSound off and no sound of its own.
    if (m_UseDefaultSound || !m_ClickSound.empty()) PlayClick(m_ClickSound);
}

void ButtonSoundCompo::OnEnable() {
    if (const auto button = node().Get<Button>()) button->onClick.Add({this, &ButtonSoundCompo::PlaySound});
}

void ButtonSoundCompo::OnDisable() {
    if (const auto button = node().Get<Button>()) button->onClick.Remove({this, &ButtonSoundCompo::PlaySound});
}

void ButtonSoundCompo::PlaySound() const {
    PlayClick(soundName);
}

}  // namespace Torvik
