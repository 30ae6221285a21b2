#pragma once

#include <vector>

#include "framework/ui/page/abstract_anim_panel.h"
#include "game/prelude.h"
#include "platform/engine/canvas/controls/toggle.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// The frame of a shop: its tabs and its close button.
class IAPPanel final : public AbstractAnimPanel {
public:
    void Describe(Fields& fields) override;

    /// Turns to that tab. Throws std::out_of_range.
    void ChangeToggle(int index) { m_Toggles.at(static_cast<std::size_t>(index))->setIsOn(true); }

protected:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override { m_BtnCloseUI->onClick.Clear(); }

private:
    void OnClickCloseBtn() { CloseSelfPanel(); }

    Ref<Button> m_BtnCloseUI;
    std::vector<Ref<Toggle>> m_Toggles;
    Ref<Label> m_Title;
    Ref<Label> m_GemTabText;
    Ref<Label> m_MemberTabText;
    Ref<Label> m_ProTabText;
};

}  // namespace Meridel::Game
