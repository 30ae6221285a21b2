#pragma once

#include <vector>

#include "framework/core/time/timer.h"
#include "framework/res/res_loader.h"
#include "game/prelude.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/renderer.h"

namespace Meridel::Game {

/// The ore car beside the station. It stacks a piece for each car that unloads, and drives off with a whole train's.
class CarBase final : public Behaviour {
public:
    void Describe(Fields& fields) override { fields("m_Anim", m_Anim)("m_TrsRoot", m_TrsRoot)("m_Mat", m_Mat); }

    void Init();
    /// Takes the paint of the current track level.
    void UpdateCar(ResLoader& loader);

private:
    void OnTrainPopMineral();
    bool StackPiece();
    void DriveOff();
    /// Timer callbacks, as methods so that posting them allocates nothing.
    void Empty(int tick);
    void TakeMore(int tick);

    Ref<Animator> m_Anim;
    Ref<Node> m_TrsRoot;
    Ref<Renderer> m_Mat;
    std::vector<Ref<Node>> m_LstMineral;
    /// Unloadings since it was last emptied.
    int m_Count = 0;
    bool m_CanAdd = true;
    TimerHelper m_Timers;
};

}  // namespace Meridel::Game
