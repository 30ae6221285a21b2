#pragma once

#include "framework/ui/page/abstract_anim_panel.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// An animated panel that is nothing but its template.
class TopPanel final : public AbstractAnimPanel {};

}  // namespace Meridel::Game
