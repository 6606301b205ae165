/// The collaborators from which tasks are built. They all live as long as the scene.
#pragma once

#include "world/population/PrisonersGenerator.h"

// The struct holds only pointers to these types, so their names suffice. Code that calls a
// collaborator includes that one's header.
class BuildingsController;
class DataProvider;
class DialogueController;
class FightUnitHandler;
class GUIController;
class InventoryController;
class PlayerCombatController;
class PlayerObjectsInteractor;
class PrisonController;
class RehabilitationGameController;
struct TasksConfig;

// The pointers do not own anything and start out null. Whoever fills the struct has to set those a
// builder uses before calling it.
struct TaskGeneratorDeps {
    DialogueController* dialogueController = nullptr;
    PrisonController* prisonController = nullptr;
    BuildingsController* buildingController = nullptr;
    PrisonersGenerator* prisonersGenerator = nullptr;
    GUIController* guiController = nullptr;
    PlayerObjectsInteractor* playerObjectsInteractor = nullptr;
    InventoryController* inventoryController = nullptr;
    DataProvider* dataProvider = nullptr;
    // The pointer is to const, so builders can read the configs but not change them through it.
    const TasksConfig* tasksConfig = nullptr;
    FightUnitHandler* fightUnitHandler = nullptr;
    RehabilitationGameController* rehabilitationGameController = nullptr;
    PlayerCombatController* playerCombatController = nullptr;
};
