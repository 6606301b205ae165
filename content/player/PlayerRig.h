/// The player: his body, eyes, ears and hands, with everything that runs on them.
#pragma once

class BootStrap;
class Camera;
class DialogueController;
class FirstPersonController;
class HandController;
class MovementTracker;
class PlayerCombatController;
class PlayerInputTuner;
class PlayerObjectsInteractor;

namespace Content {

struct PlayerParts {
    FirstPersonController* player = nullptr;
    Camera* camera = nullptr;
    /// Its `mobileInputHandler` is left for whoever has the display.
    PlayerInputTuner* inputTuner = nullptr;
    /// So are its `settingsPopover`, `settingsDataProvider` and `gameController`.
    BootStrap* bootStrap = nullptr;
    MovementTracker* movementTracker = nullptr;
    PlayerObjectsInteractor* objectsInteractor = nullptr;
    PlayerCombatController* combatController = nullptr;
    DialogueController* dialogueController = nullptr;
    HandController* handController = nullptr;
};

/// He stands at the origin until the game puts him at a start point.
PlayerParts BuildPlayer();

} // namespace Content
