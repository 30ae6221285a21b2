/*
 * Hands out labels and coins spawned from the panel's templates. The panel puts itself in a
 * run-local slot when its UI is initialised, and S() reads that slot. Each spawned element is
 * first put in its place and then started by its own SetValue.
 */
#include "game/panels/world_ui_panel.h"

#include "game/panels/world_ui_add_coin.h"
#include "game/panels/world_ui_coin.h"
#include "platform/base/core/run_local.h"
#include "platform/engine/scene/instance_pool.h"

namespace Meridel::Game {
namespace {

constexpr int kCoinsInABurst = 30;

Ref<WorldUIPanel>& Instance() {
    return RunLocal<Ref<WorldUIPanel>>();
}

template <class Element>
Ref<Element> SpawnLike(Element& original, Node& parent) {
    // The pool may have nothing to give. The null is passed on, and both callers stop there.
    const Ref<Node> instance = InstancePool::Spawn(original.node(), &parent);
    return instance ? instance->template Get<Element>() : nullptr;
}

}  // namespace

Ref<WorldUIPanel> WorldUIPanel::S() {
    return Instance();
}

void WorldUIPanel::Describe(Fields& fields) {
    AbstractPanel::Describe(fields);
    fields("m_Atlas", m_Atlas)("m_AddCoin", m_AddCoin)("m_AddCoinMax", m_AddCoinMax);
    fields("m_WorldUI_Coin", m_WorldUI_Coin)("isCloseEft", isCloseEft);
}

void WorldUIPanel::OnUIInit() {
    Instance() = this;
}

Ref<WorldUI_AddCoin> WorldUIPanel::AllocateAddCoin(Node& position, const BigInt& add, int level) {
    const Ref<WorldUI_AddCoin> label = SpawnLike(*m_AddCoin, node());
    if (!label) return nullptr;
    label->StandOver(position);
    label->SetValue(add, level);
    return label;
}

void WorldUIPanel::AllocateCoinUIRandom(Vector3 position, Ref<Node> parent) {
    for (int i = 0; i < kCoinsInABurst; ++i) {
        // Without a parent the coins are spawned under this panel, but SetValue receives the same
        // null and sends them straight back.
        const Ref<WorldUI_Coin> coin = SpawnLike(*m_WorldUI_Coin, parent ? *parent : node());
        if (!coin) return;
        coin->setFollowTransform(nullptr);
        coin->setTargetUI(nullptr);
        // Has to come before SetValue, which measures the hop aside from the coin's current
        // position.
        coin->node().setPosition(position);
        coin->SetValue(parent);
    }
}

}  // namespace Meridel::Game
