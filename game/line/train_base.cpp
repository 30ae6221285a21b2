/*
 * Carries out a car's round: a miner's contact calls GetCoins, which pays the player and shows the
 * ore, and the station's contact calls HideMineral, which hides it and tells the ore car by an
 * event. No flag records the load: a car is loaded while any ore piece is active.
 */
#include "game/line/train_base.h"

#include <algorithm>

#include "framework/core/event/event_system.h"
#include "game/data/player_info_mgr.h"
#include "game/data/value_extensions.h"
#include "game/event_id.h"
#include "game/line/looks.h"
#include "game/panels/world_ui_panel.h"
#include "game/util/turbo.h"
#include "platform/engine/tween/tween.h"

namespace Meridel::Game {
namespace {

/// Swells to `peak`, then settles at full size.
void Pop(Node& node, float peak) {
    constexpr float kHalf = 0.2f;
    Tweens::Sequence().Append(Tweens::Scale(node, peak, kHalf)).Append(Tweens::Scale(node, 1.f, kHalf));
}

}  // namespace

void TrainBase::Describe(Fields& fields) {
    fields("m_LstBodys", m_LstBodys)("m_LstMineral", m_LstMineral)("m_Par", m_Par)("m_ParSpeed", m_ParSpeed);
    fields("m_LstTrail", m_LstTrail)("level", level)("income", income);
}

void TrainBase::Update() {
    const bool turbo = IsTurbo();
    m_ParSpeed->node().SetActive(turbo);
    if (turbo) return;
    for (const Ref<TrailRenderer>& trail : m_LstTrail) trail->Clear();
}

void TrainBase::UpdateTrain(int lv, bool isFirst, bool haveMineral) {
    level = lv;
    // Levels beyond the last look keep that look: with 6 looks, level 8 shows index 5.
    ShowOnly(m_LstBodys, std::min(lv, static_cast<int>(m_LstBodys.size())) - 1);
    income = ValueExtensions::GetTrainIncome(level);
    m_Par->node().SetActive(!isFirst);
    if (!isFirst) m_Par->Play();
    if (haveMineral) AddMineral();
}

void TrainBase::GetCoins(Node& uiRoot) {
    if (const Ref<WorldUIPanel> labels = WorldUIPanel::S()) labels->AllocateAddCoin(uiRoot, income, level);
    PlayerInfoMgr::data()->AddCoin(income);
    for (const Ref<Node>& look : m_LstBodys) {
        look->setLocalScale(Vector3(1));
        // Ends a pop still running from the previous miner, so that two do not fight over the
        // scale.
        Tweens::Kill(*look);
        Pop(*look, 1.5f);
    }
    AddMineral();
}

void TrainBase::AddMineral() {
    for (const Ref<Node>& piece : m_LstMineral) {
        // Only hidden ore grows from nothing; ore already showing stays at full size, as the peak
        // is 1.
        if (!piece->activeSelf()) piece->setLocalScale(Vector3(0));
        Pop(*piece, 1);
        piece->SetActive(true);
    }
}

bool TrainBase::HaveMineral() const {
    return std::ranges::any_of(m_LstMineral, [](const Ref<Node>& piece) { return piece->activeSelf(); });
}

void TrainBase::HideMineral() {
    // Keeps a second contact, or an empty car, from counting as another unloading.
    if (!HaveMineral()) return;
    for (const Ref<Node>& piece : m_LstMineral) piece->SetActive(false);
    EventSystem::S().Send(EventID::OnTrainPopMineral);
}

}  // namespace Meridel::Game
