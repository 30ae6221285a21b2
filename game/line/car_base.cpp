/*
 * Stacks one piece for each OnTrainPopMineral event, which TrainBase sends when a loaded car is
 * emptied. Once the count reaches the number of cars, the car drives off, and two timers then
 * empty it and let it load again. Events in between are ignored, as m_CanAdd is false until the
 * second timer.
 */
#include "game/line/car_base.h"

#include "framework/core/event/event_system.h"
#include "framework/core/util/random_helper.h"
#include "game/data/player_info_mgr.h"
#include "game/effects/effect_control.h"
#include "game/event_id.h"
#include "platform/engine/scene/instance_pool.h"

namespace Meridel::Game {
namespace {

constexpr float kPieceHeight = 1.4f;
constexpr double kEmptyAfter = 3;
constexpr double kBackAfter = 4;

}  // namespace

void CarBase::Init() {
    EventSystem::S().Register(EventID::OnTrainPopMineral, {this, &CarBase::OnTrainPopMineral});
}

void CarBase::UpdateCar(ResLoader& loader) {
    // Level 2 takes Train_mat_3. If that is missing, the car keeps the paint it has.
    const int paint = PlayerInfoMgr::data()->trackLevel + 1;
    if (const auto material = loader.LoadSync<Material>("Train_mat_" + std::to_string(paint))) {
        m_Mat->material()->CopyPropertiesFrom(*material);
    }
}

void CarBase::OnTrainPopMineral() {
    if (!m_CanAdd) return;
    ++m_Count;
    // Compared with >=, as a merge can shorten the train below the count already reached.
    if (StackPiece() && m_Count >= std::ssize(PlayerInfoMgr::data()->lstTrains)) DriveOff();
}

bool CarBase::StackPiece() {
    const Ref<Node> original = EffectControl::S().GetEffPrefab("CarMineralPrefab");
    const Ref<Node> piece = original ? InstancePool::Spawn(*original, m_TrsRoot.get()) : nullptr;
    if (!piece) return false;
    const float x = RandomHelper::Range(-0.5f, 0.5f);
    const float z = RandomHelper::Range(-0.5f, 0.5f);
    // Placed before it joins the list, so the third piece lies at 2 * 1.4 = 2.8. The count is
    // already raised, so the first two lie straight and later ones are turned at random.
    piece->setLocalPosition({x, kPieceHeight * static_cast<float>(m_LstMineral.size()), z});
    piece->setLocalEulerAngles({0, m_Count < 3 ? 0 : RandomHelper::Range(-30.f, 30.f), 0});
    m_LstMineral.push_back(piece);
    return true;
}

void CarBase::DriveOff() {
    m_CanAdd = false;
    m_Anim->SetBool("remove", true);
    m_Timers.Clear();
    m_Timers.Add(Timer::S().Post2Scale({this, &CarBase::Empty}, kEmptyAfter));
    // Later than Empty, so that no new piece lands on the old stack.
    m_Timers.Add(Timer::S().Post2Scale({this, &CarBase::TakeMore}, kBackAfter));
}

void CarBase::Empty(int /*tick*/) {
    m_Anim->SetBool("remove", false);
    m_Count = 0;
    for (const Ref<Node>& piece : m_LstMineral) InstancePool::Despawn(*piece);
    m_LstMineral.clear();
}

void CarBase::TakeMore(int /*tick*/) {
    m_CanAdd = true;
}

}  // namespace Meridel::Game
