#pragma once

#include <string>

#include "framework/core/prelude.h"
#include "platform/engine/canvas/controls/button.h"

namespace Torvik {

/// A button that plays "m_ClickSound" after its listeners, or without one the default sound, if "m_UseDefaultSound".
class SoundButton : public Button {
public:
    /// The switch of all sound buttons; on at first.
    static bool enableSoundButton();
    static void setEnableSoundButton(bool enable);
    /// A resource name; empty at first.
    static const std::string& defaultClickSound();
    static void setDefaultClickSound(std::string name);

    void Describe(Fields& fields) override;

    [[nodiscard]] bool isSoundEnable() const { return m_IsSoundEnable; }
    void setIsSoundEnable(bool enable) { m_IsSoundEnable = enable; }

protected:
    void OnClicked() override;

private:
    bool m_IsSoundEnable = true;
    std::string m_ClickSound;
    bool m_UseDefaultSound = true;
};

/// While it is enabled, gives the plain button on its node a click sound.
class ButtonSoundCompo final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("soundName", soundName); }
    void OnEnable() override;
    void OnDisable() override;

    void PlaySound() const;

    /// Empty for the default click sound.
    std::string soundName;
};

}  // namespace Torvik
