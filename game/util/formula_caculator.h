#pragma once

#include <span>

#include "game/prelude.h"
#include "platform/base/maths/big_int.h"

namespace Meridel::Game::FormulaCaculator {

/// A cost at the level L from the arguments a, b and c, by the formula of that type:
///
///     1   a + bL
///     2   a + bL + cL(L-1)/2          a alone below level 1
///     3   ((L+1)^b + c) a             with the whole part of the power
///     4   a + b(L+1)^4                a alone below level 0
///     7   a + b(L-1) + c(L-1)(L-2)/2
///
/// 0 for another type, or too few arguments. The powers have a float's precision, and one that is beyond its range
/// throws std::domain_error.
BigInt CalcFormulaVal(int type, int lvl, std::span<const BigInt> args);

}  // namespace Meridel::Game::FormulaCaculator
