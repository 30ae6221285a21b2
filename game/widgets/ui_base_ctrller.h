#pragma once

#include "framework/ui/page/abstract_panel.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// The base of a behaviour that runs one part of a panel. The panel calls it.
class UIBaseCtrller : public Behaviour {
public:
    virtual void OnInit(AbstractPanel& panel) { m_HoldingPanel = panel; }
    virtual void OnOpen(const Args& /*args*/) {}
    virtual void OnClose() {}

protected:
    Ref<AbstractPanel> m_HoldingPanel;
};

}  // namespace Meridel::Game
