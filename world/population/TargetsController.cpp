/*
 * Refreshes one popover on two signals, a prison level update and a released prisoner. Both
 * handlers pass it nothing, so the popover has to look up the new state itself.
 */
#include "world/population/TargetsController.h"

#include "foundation/data/DataProvider.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"

void TargetsController::Init(DataProvider& dataProvider, GUIController& guiController,
                             PrisonersGenerator& prisonersGenerator) {
    // Stored before the two subscriptions, since both handlers use it without a check.
    _guiController = &guiController;
    dataProvider.OnPrisonLevelUpdated += {this, &TargetsController::OnPrisonLevelUpdated};
    prisonersGenerator.AddObserver(this);
}

void TargetsController::OnPrisonLevelUpdated() {
    _guiController->prisonTargetsPopover->UpdateData();
}

void TargetsController::PrisonersGeneratorReleasedPrisoner(PrisonersGenerator&, Prisoner&) {
    _guiController->prisonTargetsPopover->UpdateData();
}
