/*
 * Checks the labels and coins that float over the mine: where they start, how they move and fade,
 * and that they are gone in time. Places are compared on the screen, so anchors are put into the
 * world through the main camera. The second label must be the very object of the first, which
 * shows that labels return to a pool.
 */
#include "game/panels/world_ui_panel.h"

#include "game/line/battle_mgr.h"
#include "game/panels/world_ui_add_coin.h"
#include "game/panels/world_ui_coin.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/tween/tween.h"
#include "tests/support/fixtures/game_test.h"

namespace Meridel::Game {
namespace {

using WorldUIPanelTest = Testing::GameTest;

TEST_F(WorldUIPanelTest, ALabelStartsOverItsAnchorRisesFadesAndIsUsedAgain) {
    EXPECT_FALSE(WorldUIPanel::S());
    BootToMine();
    // Stops the head, so that the line asks for no labels of its own. The two seconds let those
    // already in the air run out before the first one is allocated here.
    Tweens::Kill(*BattleMgr::S().train().front());
    RunSeconds(2);

    Node& anchor = Node::Create("Anchor");
    Ref<WorldUI_AddCoin> previous;
    for (const auto& [level, spot] : {std::pair(3, Vector2(100, 300)), std::pair(1, Vector2(400, 700))}) {
        // The spot is taken 50 units in front of the camera, so projecting the anchor back gives
        // the same pixel.
        anchor.setPosition(Camera::main()->ScreenToWorldPoint({spot, 50}));
        const Ref<WorldUI_AddCoin> label = WorldUIPanel::S()->AllocateAddCoin(anchor, 1500, level);
        Node& body = *label->node().Find("Body");
        const Label& amount = *body.GetInChildren<Label>();
        EXPECT_TRUE(!previous || label == previous);
        EXPECT_LT(glm::distance(ScreenPointOf(body), spot), 1);
        EXPECT_EQ(body.localScale(), Vector3(0));
        EXPECT_EQ(amount.text(), "+1.50K");
        EXPECT_EQ(amount.color(), level == 3 ? Color::FromBytes(71, 224, 229) : Color::FromBytes(255, 89, 118));
        const std::vector<Ref<Image>> icons = body.GetAllInChildren<Image>();
        ASSERT_EQ(icons.size(), 1u);
        EXPECT_EQ(icons[0]->node().name(), "Icon" + std::to_string(level));

        RunSeconds(1.5);
        // The label is near its end: 65 to 105 pixels higher and almost transparent. At 1.7 s it
        // is switched off.
        EXPECT_THAT(ScreenPointOf(body).y - spot.y, testing::AllOf(testing::Gt(65), testing::Lt(105)));
        EXPECT_NEAR(amount.alpha(), 0.1f, 0.03f);
        EXPECT_EQ(icons[0]->alpha(), amount.alpha());
        RunSeconds(0.2);
        EXPECT_FALSE(label->node().activeSelf());
        previous = label;
    }
}

TEST_F(WorldUIPanelTest, ABurstOfCoinsFliesToItsTargetAndGoes) {
    BootToMine();
    Node& balance = Widget(UIID::GamingPanel, "Balance");
    WorldUIPanel::S()->AllocateCoinUIRandom({0, 0, 0}, balance);
    // At 0.95 s all 30 coins have arrived but still exist; half a second later they are gone.
    RunSeconds(0.95);
    const std::vector<Ref<WorldUI_Coin>> coins = balance.GetAllInChildren<WorldUI_Coin>();
    ASSERT_EQ(coins.size(), 30u);
    for (const auto& coin : coins) EXPECT_LT(glm::distance(coin->node().position(), balance.position()), 0.01f);
    RunSeconds(0.5);
    EXPECT_FALSE(balance.GetInChildren<WorldUI_Coin>());

    // Without a target no coin is made and no error is logged.
    WorldUIPanel::S()->AllocateCoinUIRandom({0, 0, 0}, nullptr);
    EXPECT_FALSE(World::S().Find<WorldUI_Coin>());
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Meridel::Game
