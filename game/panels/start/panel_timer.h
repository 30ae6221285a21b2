#pragma once

#include <utility>

#include "framework/core/time/timer.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// A panel's one pending entry of the Timer.
class PanelTimer {
public:
    /// Takes over the entry `id`, and cancels the one before it.
    void Replace(int id) {
        const int previous = std::exchange(m_Id, id);
        if (const Ref<Timer> timer = Timer::Existing(); timer && previous > 0) timer->Cancel(previous);
    }

    void Cancel() { Replace(-1); }

private:
    int m_Id = -1;
};

}  // namespace Meridel::Game
