/*
 * Plays a coin label in two stages. SetValue springs the body up from nothing while it drifts,
 * then FadeAway lets it drift on while the amount and the icon fade, and the end of the label's
 * fade returns the node to the pool. Because instances are used again, SetValue first stops the
 * old tweens and restores position, scale and alpha.
 */
#include "game/panels/world_ui_add_coin.h"

#include "framework/core/util/random_helper.h"
#include "game/data/big_int_to_short_helper.h"
#include "platform/engine/scene/instance_pool.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {
namespace {

constexpr float kSpringSeconds = 0.6f;
constexpr float kFadeSeconds = 1;
/// This and the rises are in strides.
constexpr float kSway = 0.2f;

float Sway() {
    return RandomHelper::Range(-kSway, kSway);
}

}  // namespace

void WorldUI_AddCoin::Describe(Fields& fields) {
    WorldUIBindTransform::Describe(fields);
    fields("m_Body", m_Body)("m_Stride", m_Stride)("m_Label", m_Label)("m_LstImg", m_LstImg)("m_LevelTints",
                                                                                             m_LevelTints);
}

void WorldUI_AddCoin::StandOver(Node& anchor) {
    setFollowTransform(anchor);
    setTargetUI(node());
    PlaceNow();
}

void WorldUI_AddCoin::SetValue(const BigInt& value, int level) {
    // Levels count from 1, so level 3 picks index 2. Level 0 wraps round to the largest index,
    // which matches no tint and no icon.
    const auto index = static_cast<std::size_t>(level) - 1;
    Tweens::Kill(*m_Label);
    // Without a tint the label keeps its colour, but needs its alpha back after an earlier fade.
    m_Label->setColor(index < m_LevelTints.size() ? m_LevelTints[index] : m_Label->color().WithAlpha(1));
    m_Label->setText("+" + BigIntToShortHelper::BigToShortString(value));
    for (std::size_t i = 0; i < m_LstImg.size(); ++i) {
        Tweens::Kill(*m_LstImg[i]);
        m_LstImg[i]->node().SetActive(i == index);
        m_LstImg[i]->setAlpha(1);
    }

    // The drift and the scale both run on the body and would go on writing to it after the reset.
    Tweens::Kill(*m_Body);
    m_Body->setLocalPosition(Vector3(0));
    m_Body->setLocalScale(Vector3(0));
    // A braced list is evaluated in order: the sway is drawn before the rise.
    Drift({Sway(), RandomHelper::Range(0.3f, 0.5f)}, kSpringSeconds);
    Tweens::Scale(*m_Body, 1.f, kSpringSeconds).SetEase(Ease::OutBack).OnComplete({this, &WorldUI_AddCoin::FadeAway});
}

void WorldUI_AddCoin::Drift(Vector2 strides, float seconds) {
    // The move is relative, so the second drift carries on from wherever the first one ended. At a
    // stride of 100, a rise of 0.4 is 40 units.
    Tweens::LocalMove(*m_Body, Vector3(strides * m_Stride, 0), seconds).SetRelative();
}

void WorldUI_AddCoin::FadeAway() {
    Drift({Sway(), 0.2f}, kFadeSeconds);
    Tweens::Kill(*m_Label);
    // Only the label's fade reports its end. The icon's fade has the same length, so neither is
    // cut short.
    Tweens::Fade(*m_Label, 0, kFadeSeconds).OnComplete({this, &WorldUI_AddCoin::Despawn});
    for (const Ref<Image>& icon : m_LstImg) {
        Tweens::Kill(*icon);
        // A hidden icon is never seen fading, and SetValue gives it its alpha back: a tween would only cost.
        if (icon->node().activeSelf()) {
            Tweens::Fade(*icon, 0, kFadeSeconds);
        } else {
            icon->setAlpha(0);
        }
    }
}

void WorldUI_AddCoin::Despawn() {
    InstancePool::Despawn(node());
}

}  // namespace Meridel::Game
