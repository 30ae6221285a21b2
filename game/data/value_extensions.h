#pragma once

#include <optional>

#include "game/define.h"
#include "platform/base/maths/big_int.h"

/// What things cost and earn.
namespace Meridel::Game::ValueExtensions {

/// The price at `level`: the merges done, cars added, pits dug or miners hired so far. Nothing, with an error in the
/// log, if the table "UpgradeConfig" has no row for `type`.
std::optional<BigInt> GetUpgradePrice(Define::UpgradeType type, int level);

/// The coins that a car of `level` earns at each miner.
int GetTrainIncome(int level);

}  // namespace Meridel::Game::ValueExtensions
