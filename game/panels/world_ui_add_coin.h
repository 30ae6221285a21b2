#pragma once

#include <vector>

#include "framework/ui/world/world_ui.h"
#include "game/prelude.h"
#include "platform/base/maths/big_int.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// A "+18" that springs up over a miner, rises, fades and returns to the instance pool. The binding holds its node in
/// place, so what moves is "m_Body" below it.
class WorldUI_AddCoin final : public WorldUIBindTransform {
public:
    void Describe(Fields& fields) override;
    void Awake() override { m_Body->setLocalScale(Vector3(0)); }

    /// Goes to that node of the scene at once, and stays over it.
    void StandOver(Node& anchor);
    /// Plays from the beginning, with the colour and the icon of a car of `level`.
    void SetValue(const BigInt& value, int level);

private:
    void Drift(Vector2 strides, float seconds);
    void FadeAway();
    void Despawn();

    Ref<Node> m_Body;
    /// Canvas units. It rises by little more than half a stride, which has to keep the labels of a train apart.
    Vector2 m_Stride{100};
    Ref<Label> m_Label;
    /// One icon and one colour of the amount for each car level.
    std::vector<Ref<Image>> m_LstImg;
    std::vector<Color> m_LevelTints;
};

}  // namespace Meridel::Game
