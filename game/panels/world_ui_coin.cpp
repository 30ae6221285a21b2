/*
 * Flies a coin through one sequence: a random hop aside, the flight to the target with its
 * particles on, a swell and a shrink, and the return to the pool. Awake leaves the coin at zero
 * scale, so it stays unseen until SetValue gives it a target.
 */
#include "game/panels/world_ui_coin.h"

#include "framework/core/util/random_helper.h"
#include "platform/engine/scene/instance_pool.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {

void WorldUI_Coin::Describe(Fields& fields) {
    WorldUIBindTransform::Describe(fields);
    fields("m_Par", m_Par);
}

void WorldUI_Coin::Awake() {
    m_Par->node().SetActive(false);
    node().setLocalScale(Vector3(0));
}

void WorldUI_Coin::SetValue(Ref<Node> target) {
    if (!target) return Despawn();

    Node& coin = node();
    m_Par->node().SetActive(false);
    Tweens::Kill(coin);
    coin.setLocalScale(Vector3(1));

    const Vector3 scatter{RandomHelper::Range(-2.f, 2.f), RandomHelper::Range(-2.f, 2.f), 0};
    // Both destinations are worked out now, while the sequence is built, so a target that moves
    // later is not followed.
    Tweens::Sequence()
        .Append(Tweens::Move(coin, coin.position() + scatter, RandomHelper::Range(0.2f, 0.4f)))
        .AppendCallback({this, &WorldUI_Coin::TakeOff})
        .Append(Tweens::Move(coin, target->position(), 0.5f))
        .Append(Tweens::Scale(coin, 1.4f, 0.2f))
        .Append(Tweens::Scale(coin, 1.f, 0.2f))
        .OnComplete({this, &WorldUI_Coin::Despawn});
}

void WorldUI_Coin::TakeOff() {
    // Cleared before it is switched on, so that no particles of an earlier flight show up.
    m_Par->Clear();
    m_Par->node().SetActive(true);
    setFollowTransform(nullptr);
}

void WorldUI_Coin::Despawn() {
    m_Par->node().SetActive(false);
    InstancePool::Despawn(node());
}

}  // namespace Meridel::Game
