#pragma once

#include <vector>

#include "framework/ui/page/abstract_panel.h"
#include "game/prelude.h"
#include "platform/base/maths/big_int.h"
#include "platform/engine/render/sprite/sprite.h"

namespace Meridel::Game {

class WorldUI_AddCoin;
class WorldUI_Coin;

/// Holds what floats over the mine: the labels of the coins that the cars earn.
class WorldUIPanel final : public AbstractPanel {
public:
    /// Null before the panel exists.
    static Ref<WorldUIPanel> S();

    void Describe(Fields& fields) override;

    /// Shows "+amount" over `position`, in the colour of a car of `level`. Null if there is no label to be had.
    Ref<WorldUI_AddCoin> AllocateAddCoin(Node& position, const BigInt& add, int level);
    /// Scatters a handful of coins at a world position of the canvas, which then fly to `parent`.
    void AllocateCoinUIRandom(Vector3 position, Ref<Node> parent);

    void SetEffectState(bool state) { isCloseEft = state; }

    bool isCloseEft = true;

protected:
    void OnUIInit() override;

private:
    std::vector<AssetPtr<SpriteAtlas>> m_Atlas;
    Ref<WorldUI_AddCoin> m_AddCoin;
    Ref<WorldUI_AddCoin> m_AddCoinMax;
    Ref<WorldUI_Coin> m_WorldUI_Coin;
};

}  // namespace Meridel::Game
