/// The game scene's entries in the debug options panel.
#pragma once

class GameInitializeController;

namespace Content {

/// Once the interface is built and `game` is filled in.
void AddDebugOptions(GameInitializeController& game);

} // namespace Content
