#pragma once

#include <vector>

#include "framework/ui/page/abstract_panel.h"
#include "game/panels/upgrade_item.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Meridel::Game {

/// The display over the mine: the balance, the income, the four upgrades, the settings button and the boost tip.
class GamingPanel final : public AbstractPanel {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void OnClickClose() { CloseSelfPanel(); }

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

private:
    static constexpr float kSecondsBeforeTip = 5;

    void OnUpdateProps();
    void UpdatePrice();
    void OnUpdateIncomeSec(int eventID, const Args& args);
    void OnClickSetting();

    std::vector<AssetPtr<SpriteAtlas>> m_Atlas;
    std::vector<Ref<UpgradeItem>> m_LstUpgradeItem;
    Ref<Button> m_BtnSetting;
    Ref<Label> m_TxtCoin;
    Ref<Label> m_TxtIncome;
    Ref<Node> m_ObjTips;
    /// Seconds since the last boost.
    float m_NotTruboTime = kSecondsBeforeTip;
};

}  // namespace Meridel::Game
