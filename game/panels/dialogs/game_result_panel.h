#pragma once

#include <vector>

#include "framework/ui/page/abstract_panel.h"
#include "game/prelude.h"
#include "platform/engine/canvas/controls/button.h"
#include "platform/engine/canvas/text/label.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Meridel::Game {

/// The end of a round, opened with whether it was won. Its retry button sends OnRestartGame.
class GameResultPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;

    void OnClickClose() { CloseSelfPanel(); }

protected:
    void OnUIInit() override { m_BtnRetry->onClick.Add({this, &GameResultPanel::OnClickRetry}); }
    void OnPanelOpen(const Args& args) override;

private:
    void OnClickRetry();

    std::vector<AssetPtr<SpriteAtlas>> m_Atlas;
    Ref<Label> m_TxtTitle;
    Ref<Label> m_TxtTitleBg;
    Ref<Node> m_ObjDefeat;
    Ref<Button> m_BtnRetry;
};

}  // namespace Meridel::Game
