/*
 * Works out prices and earnings from a count or a level. GetUpgradePrice fetches the base price
 * from the table row of the upgrade type and hands it to Price, which adds a part that grows with
 * the square of the count. Nothing is kept between calls.
 */
#include "game/data/value_extensions.h"

#include <cmath>

#include "framework/core/log/log.h"
#include "game/tables/upgrade_config_table.h"

namespace Meridel::Game::ValueExtensions {
namespace {

constexpr int kSecondMinerPrice = 20;
constexpr int kMinerPriceStep = 50;

// With a base of 30, level 2 gives 0.5 * (30 + 100) = 65, which is rounded up to the next multiple
// of 50, so 100.
BigInt MinerPrice(const BigInt& base, const BigInt& level) {
    if (level == 1) return kSecondMinerPrice;
    // In single precision, as the prices were tuned.
    const float factor = level <= 2 ? 0.5f : 2.f;
    const auto price = factor * static_cast<float>((base + level * (level - 1) * 50).ToDouble());
    return BigInt::FromDouble(std::ceil(price / static_cast<float>(kMinerPriceStep))) * kMinerPriceStep;
}

BigInt Price(Define::UpgradeType type, const BigInt& base, const BigInt& level) {
    using enum Define::UpgradeType;
    switch (type) {
        case MergeTrain: return base + level * (level + 1) * 5;
        // Of two neighbouring numbers one is even, so the division leaves no remainder: level 4
        // adds 6.
        case AddTrain: return base + level * (level - 1) / 2;
        case AddPit: return base + level * (level + 1) * 500;
        case AddMiner: return MinerPrice(base, level);
    }
    // Reached only by a value outside the enum.
    return base;
}

}  // namespace

std::optional<BigInt> GetUpgradePrice(Define::UpgradeType type, int level) {
    if (const auto* row = TDUpgradeConfigTable::GetData(static_cast<int>(type)))
        return Price(type, row->price(), level);
    Log::e("The table UpgradeConfig has no price for {0}", type);
    return std::nullopt;
}

// Triples with each level: 2, 6, 18 for levels 1 to 3.
int GetTrainIncome(int level) {
    return SaturatingCast(2 * std::trunc(std::pow(3.0, level - 1)));
}

}  // namespace Meridel::Game::ValueExtensions
