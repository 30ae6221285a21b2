#include "game/util/formula_caculator.h"

#include <cmath>

namespace Meridel::Game::FormulaCaculator {
namespace {

/// The sum of `count` terms that begin with `first` and grow by `growth`.
BigInt Series(const BigInt& count, const BigInt& first, const BigInt& growth) {
    return count * first + growth * count * (count - 1) / 2;
}

BigInt Power(int lvl, const BigInt& exponent) {
    return BigInt::FromDouble(std::pow(static_cast<float>(lvl) + 1, static_cast<float>(exponent.ToDouble())));
}

/// As the sum of the steps from each level to the next.
BigInt FourthPower(int lvl) {
    BigInt sum;
    for (int level = lvl; level >= 0; --level) {
        const auto l = static_cast<float>(level);
        sum += BigInt::FromDouble(4 * l * l * l + 6 * l * l + 4 * l + 1);
    }
    return sum;
}

}  // namespace

BigInt CalcFormulaVal(int type, int lvl, std::span<const BigInt> args) {
    const std::size_t needed = type == 1 || type == 4 ? 2 : 3;
    if (args.size() < needed) return 0;
    switch (type) {
        case 1: return args[0] + args[1] * lvl;
        case 2: return args[0] + Series(std::max(lvl, 0), args[1], args[2]);
        case 3: return (Power(lvl, args[1]) + args[2]) * args[0];
        case 4: return args[0] + args[1] * FourthPower(lvl);
        case 7: return args[0] + Series(BigInt(lvl) - 1, args[1], args[2]);
        default: return 0;
    }
}

}  // namespace Meridel::Game::FormulaCaculator
