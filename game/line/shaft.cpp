/*
 * Finds a mask's rock from its height: y = -36 is row 36 / 12 = 3.
 */
#include "game/line/shaft.h"

#include <cmath>

#include "game/line/looks.h"

namespace Meridel::Game {

void MapMask::Awake() {
    const int row = SaturatingCast(std::round(-node().position().y / Shaft::kRowHeight));
    ShowOnly(m_Rocks, row - m_FirstRow);
}

}  // namespace Meridel::Game
