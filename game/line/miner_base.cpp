/*
 * Passes a contact on to the car that made it; a collider that is no car is ignored.
 */
#include "game/line/miner_base.h"

#include "game/line/looks.h"
#include "game/line/train_base.h"

namespace Meridel::Game {

void MinerBase::OnContact(Node& other) {
    if (const Ref<TrainBase> car = TrainBase::Of(other)) car->GetCoins(*m_TrsUiRoot);
}

void MinerBase::Init(int index) {
    ShowOnly(m_LstMinner, index);
}

}  // namespace Meridel::Game
