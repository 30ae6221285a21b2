#pragma once

#include <vector>

#include "framework/ui/page/abstract_panel.h"
#include "game/prelude.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Meridel::Game {

/// A title screen with a start button. The game goes straight to the mine, so nothing hangs on its two hooks.
class HomePanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUIInit() override { m_BtnStart->onClick.Add({this, &HomePanel::OnClickStart}); }
    void OnPanelOpen(const Args& args) override;

private:
    void OnClickStart() {}
    void OnUpdateProps() {}

    std::vector<AssetPtr<SpriteAtlas>> m_Atlas;
    Ref<Button> m_BtnStart;
};

}  // namespace Meridel::Game
