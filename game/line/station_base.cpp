/*
 * Unloads a touching car; the particles play even if it carried nothing.
 */
#include "game/line/station_base.h"

#include "game/line/train_base.h"

namespace Meridel::Game {

void StationBase::OnContact(Node& other) {
    const Ref<TrainBase> car = TrainBase::Of(other);
    if (!car) return;
    car->HideMineral();
    m_Par->Play();
}

}  // namespace Meridel::Game
