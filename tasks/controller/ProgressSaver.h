/// Saves where everybody is, after every task and every arrival.
#pragma once

#include <string>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Object.h"
#include "world/population/PrisonersGenerator.h"

class DataProvider;
class MovementTracker;
class PrisonController;
class TasksController;

class ProgressSaver final : public Object, public IPrisonersGeneratorObserver {
public:
    void Init(TasksController& tasksController, DataProvider& dataProvider, PrisonersGenerator& prisonersGenerator,
              PrisonController& prisonController, MovementTracker& playerMovementTracker);

private:
    void PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;
    void OnPrisonersReadyForStart();
    void Save();
    /// A day is resumed only in the cells block, the registry or the yard.
    std::string GetRoomId(const MovementTracker& tracker) const;

    DataProvider* _dataProvider = nullptr;
    PrisonersGenerator* _prisonersGenerator = nullptr;
    PrisonController* _prisonController = nullptr;
    MovementTracker* _playerMovementTracker = nullptr;
    bool _isInitialized = false;
};
