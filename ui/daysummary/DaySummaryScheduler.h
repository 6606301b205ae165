/// Ends a day after every so many completed tasks: it pays the day's earnings and opens the summary at a quiet moment.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class DataProvider;
class FirstPersonController;
class GUIController;
class LevelController;
class PlayerCombatController;
class PointerRelease;
class TasksController;

class DaySummaryScheduler final : public Component {
public:
    int tasksPerDay = 15;
    /// Seconds without a task completed and with nothing else going on, in which a reward can land first.
    float quietSeconds = 4;

    void Init(TasksController& tasksController, LevelController& levelController, GUIController& guiController,
              DataProvider& dataProvider, PlayerCombatController& combatController, FirstPersonController& player);

private:
    void EachFrame(float deltaTime) override;
    bool IsPlayerOccupied() const;

    LevelController* _levelController = nullptr;
    GUIController* _guiController = nullptr;
    DataProvider* _dataProvider = nullptr;
    PlayerCombatController* _combatController = nullptr;
    FirstPersonController* _player = nullptr;
    /// Whatever covers the game frees the pointer.
    std::vector<Ref<PointerRelease>> _screens;
    int _tasksCompleted = 0;
    float _secondsOfQuiet = 0;
};
