/*
 * Counts completed tasks and, once there are enough for a day, waits for a stretch of quiet before
 * it asks for the summary. Completing a task or being occupied sets the wait back to zero. The
 * money is handed over as a callback with the request and is not paid here directly.
 */
#include "ui/daysummary/DaySummaryScheduler.h"

#include <algorithm>

#include "foundation/data/DataProvider.h"
#include "platform/canvas/RectTransform.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/input/PointerRelease.h"
#include "platform/scene/Scene.h"
#include "player/combat/PlayerCombatController.h"
#include "tasks/controller/TasksController.h"
#include "ui/GUIController.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/level/LevelController.h"

void DaySummaryScheduler::Init(TasksController& tasksController, LevelController& levelController,
                               GUIController& guiController, DataProvider& dataProvider,
                               PlayerCombatController& combatController, FirstPersonController& player) {
    _levelController = &levelController;
    _guiController = &guiController;
    _dataProvider = &dataProvider;
    _combatController = &combatController;
    _player = &player;
    // Inactive screens are included because one that is closed now may open later. The search is
    // made once, so a screen created after Init is not noticed.
    for (PointerRelease* screen : Scene::FindAll<PointerRelease>(Search::IncludeInactive))
        _screens.emplace_back(screen);
    tasksController.OnTaskCompleted += {this, [this] {
                                            ++_tasksCompleted;
                                            _secondsOfQuiet = 0;
                                        }};
}

void DaySummaryScheduler::EachFrame(float deltaTime) {
    if (_tasksCompleted < tasksPerDay) return;
    // The quiet has to be unbroken: 3.9 seconds followed by one occupied frame start again from 0.
    // Time is counted only once enough tasks are done.
    _secondsOfQuiet = IsPlayerOccupied() ? 0 : _secondsOfQuiet + deltaTime;
    if (_secondsOfQuiet < quietSeconds) return;
    // Subtracts instead of clearing, so surplus tasks count towards the next day: 17 done with 15
    // per day leave 2. With 30 done, a second summary follows after another full stretch of quiet.
    _tasksCompleted -= tasksPerDay;
    _secondsOfQuiet = 0;
    _levelController->ShowDayCompletePopup(
        {this, [this] { _dataProvider->IncreaseMoney(_dataProvider->GetDayReward()); }});
}

bool DaySummaryScheduler::IsPlayerOccupied() const {
    // A dialogue takes his input away, a building's unveiling his body, and a rehabilitation starts behind the fade.
    return _combatController->HasEnemies() || _combatController->IsDefeat() || !_player->IsActiveAndEnabled() ||
           !_player->IsInputEnabled() || _guiController->fadePanel->Node().Get<RectTransform>().ShownAlpha() > 0 ||
           std::ranges::any_of(_screens,
                               [](const PointerRelease* screen) { return screen && screen->IsActiveAndEnabled(); });
}
