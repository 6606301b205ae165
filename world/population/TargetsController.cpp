#include "world/population/TargetsController.h"

#include "DataProvider.h"
#include "GUIController.h"
#include "GUIPrisonTargetsPopover.h"

void TargetsController::Init(DataProvider& dataProvider, GUIController& guiController, PrisonersGenerator& prisonersGenerator) {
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
