/*
 * Saves the player's room, and the room and behavior of each prisoner, through the DataProvider.
 * Init has to run first: it stores the collaborators and subscribes to the events that trigger
 * Save. Finished and failed tasks save at once, while arrivals save only after the generator has
 * reported the prisoners ready.
 */
#include "tasks/controller/ProgressSaver.h"

#include <utility>
#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/PrisonProgressData.h"
#include "foundation/tracking/MovementTracker.h"
#include "tasks/controller/TasksController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"

void ProgressSaver::Init(TasksController& tasksController, DataProvider& dataProvider,
                         PrisonersGenerator& prisonersGenerator, PrisonController& prisonController,
                         MovementTracker& playerMovementTracker) {
    // Kept as plain pointers without ownership, so the objects have to outlive the saver's use of
    // them.
    _dataProvider = &dataProvider;
    _prisonersGenerator = &prisonersGenerator;
    _prisonController = &prisonController;
    _playerMovementTracker = &playerMovementTracker;
    tasksController.OnTaskCompleted += {this, &ProgressSaver::Save};
    tasksController.OnTaskFailed += {this, &ProgressSaver::Save};
    prisonersGenerator.AddObserver(this);
    prisonersGenerator.OnPrisonersReadyForStart += {this, &ProgressSaver::OnPrisonersReadyForStart};
}

void ProgressSaver::PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator&, Prisoner&) {
    // Prisoners added before the ready signal do not trigger a save, as the list may still be
    // filling up.
    if (_isInitialized) Save();
}

void ProgressSaver::OnPrisonersReadyForStart() {
    // The handler removes itself, so it runs for the first signal only.
    _prisonersGenerator->OnPrisonersReadyForStart -= {this, &ProgressSaver::OnPrisonersReadyForStart};
    _isInitialized = true;
}

void ProgressSaver::Save() {
    std::vector<PrisonerProgressData> progress;
    for (const Ref<Prisoner>& prisoner : _prisonersGenerator->Prisoners()) {
        progress.push_back(
            {prisoner->ID(), GetRoomId(prisoner->MovementTracker()), prisoner->BehaviorController().GetBehaviorId()});
    }
    _dataProvider->UpdateProgress(GetRoomId(*_playerMovementTracker), std::move(progress));
}

// Reduces the current room to one of three ids by comparing addresses. The shower room gives the
// id of the cells, and the kitchen, which is not listed, gives that of the yard. A null room
// matches nothing and also ends up as the yard.
std::string ProgressSaver::GetRoomId(const MovementTracker& tracker) const {
    const PrisonController& prison = *_prisonController;
    const PrisonRoom* room = tracker.CurrentRoom();
    // Has to be tested on its own, or the registry would fall through to the yard.
    if (room == &prison.RegistryRoomController()) return room->RoomId();
    const bool isInCellsBlock = room == &prison.CellRoomController() || room == &prison.ShowerRoomController() ||
                                room == &prison.MediaRoomController();
    return isInCellsBlock ? prison.CellRoomController().RoomId() : prison.YardRoomController().RoomId();
}
