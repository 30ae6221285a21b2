#pragma once

namespace Testing {

/// Puts a tutorial over the mine into the data folder, as table files. Step 11, a key frame, has the player buy a car;
/// 12 explains the balance until a touch; and 13 has the player hire a miner.
void WriteTutorial();

/// Turns the guide switch on and starts the game's guide module. False if the game has not got that far.
bool TryStartGuide();

}  // namespace Testing
