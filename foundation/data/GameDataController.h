/// Wipes what the game has stored.
#pragma once

namespace GameDataController {

/// Every save file and every stored key, those of the services too.
void ClearAllData();
/// What the debug options ask for: `ClearAllData`, and the next start is a first run whatever the running game saves
/// until then, though it may show play.
void ClearAllDataForFirstRun();
/// Throws, naming the file, if a save or the key store cannot be read, or a key of the game's has the wrong type. It
/// writes nothing, so a start that it stops leaves the folder as it was. Before the tutorial is completed, and unless
/// they show play, the saves do not matter: they will be wiped.
void RefuseDamagedData();
/// Whether the saves hold a prison that was played past its opening, whatever the key store says of the tutorial; not
/// if they were cleared for a first run since. Throws, naming the file, if one that would tell cannot be read.
bool ShowsPlay();
/// The seven save files.
void DeleteGameDataFile();
void SkipTutorial();

} // namespace GameDataController
