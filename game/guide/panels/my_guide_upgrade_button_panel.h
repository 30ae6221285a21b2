#pragma once

#include "framework/core/util/helper.h"
#include "game/event_id.h"
#include "game/guide/panels/guide_anim_panel.h"
#include "platform/engine/canvas/controls/button.h"

namespace Meridel::Game {

/// Announces an upgrade button to the game. Its two arguments, read as a flag and a number, go out with
/// OnGuideGetButtonPos.
class MyGuideUpgradeButtonPanel final : public GuideAnimPanel {
public:
    void Describe(Fields& fields) override {
        GuideAnimPanel::Describe(fields);
        fields("m_BtnUpgrade", m_BtnUpgrade)("m_BtnUnlock", m_BtnUnlock);
    }

    void OnClickClose() { HideSelfWithAnim(); }
    void xxx() {}

private:
    void OnPanelOpen(const Args& args) override {
        if (args.size() < 2) return;
        SendEvent(EventID::OnGuideGetButtonPos, Helper::String2Bool(args[0].ToText()),
                  Helper::String2Int(args[1].ToText()));
    }

    Ref<Button> m_BtnUpgrade;
    Ref<Button> m_BtnUnlock;
};

}  // namespace Meridel::Game
