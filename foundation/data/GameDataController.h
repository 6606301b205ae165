/// Wipes what the game has stored.
#pragma once

namespace GameDataController {

/// Every save file and every stored key, those of the services too.
void ClearAllData();
/// The seven save files.
void DeleteGameDataFile();
void SkipTutorial();

} // namespace GameDataController
