#pragma once

#include <filesystem>

#include "platform/engine/engine.h"

/// What the benchmarks share: the game on a prepared save, as the player has it.
namespace Bench {

/// The game's package, which lies beside every program of the build.
std::filesystem::path GamePackage();

/// Replaces the save with a mine of five rows and ten miners, and `cars` cars of the best level. Needs a running
/// engine, whose package holds the key of the save.
void WriteFullMine(int cars);

/// Whether the home scene is playable: the gaming panel is up and the loading panel has gone.
bool AtTheMine();

/// How long the head takes to go once round the loop of the mine, in scaled seconds.
double LapSeconds();

/// The most memory that this process has held so far, in kilobytes.
long PeakResidentKb();

}  // namespace Bench
