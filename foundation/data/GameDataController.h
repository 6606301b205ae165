/// Wipes what the game has stored.
#pragma once

namespace GameDataController {

/// Every save file and every stored key, those of the services too.
void ClearAllData();
/// Throws, naming the file, if a save or the key store cannot be read, or a key of the game's has the wrong type. It
/// writes nothing, so a start that it stops leaves the folder as it was. Before the tutorial is completed, and unless
/// they show play, the saves do not matter: they will be wiped.
void RefuseDamagedData();
/// Whether the saves hold a prison that was played past its opening, whatever the key store says. Throws, naming the
/// file, if one that would tell cannot be read.
bool ShowsPlay();
/// The seven save files.
void DeleteGameDataFile();
void SkipTutorial();

} // namespace GameDataController
