/// The day's first step: the player opens the cells, and everybody steps out.
#pragma once

#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/CellEntranceTracker.h"
#include "tasks/model/PrisonTaskStep.h"
#include "world/doors/Door.h"

class MainGatesLever;
class OffScreenTarget;

class ReleasePrisonersFromCellStep final : public PrisonTaskStep,
                                           public IDoorStatusObserver,
                                           public ICellEntranceTrackerObserver {
public:
    ReleasePrisonersFromCellStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                 std::vector<Ref<Prisoner>> prisoners, MainGatesLever& mainGatesLever);

    void StartStep() override;

private:
    // Both arguments are ignored: any change makes the step look at all the doors again.
    void OnDoorStatusChanged(Door& door, bool isOpen) override;
    void CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) override;
    // Chooses between the lever's marker and those of the single doors.
    void SelectMarkers();

    // Shrinks while the step runs, since prisoners who are gone are removed at each entrance
    // change.
    std::vector<Ref<Prisoner>> _prisoners;
    // Supplies the doors to watch, its own marker and whether it has been opened. It has to
    // outlive the step.
    MainGatesLever& _mainGatesLever;
};
