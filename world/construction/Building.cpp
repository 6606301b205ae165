/*
 * Translates the built state into what the handler on the same object shows: either the finished
 * thing, which is also passed to the prison, or a locked one with its label and required level.
 * `Init` finds the handler and must run before the other calls.
 */
#include "world/construction/Building.h"

#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/data/DataProvider.h"
#include "world/construction/IPurchasablePrisonObjectHandler.h"
#include "world/rooms/PrisonController.h"

void Building::Init(DataProvider& dataProvider, PrisonController& prisonController) {
    _handler = &Node().Get<IPurchasablePrisonObjectHandler>();
    _dataProvider = &dataProvider;
    _prisonController = &prisonController;
}

void Building::SetBuilt(bool isBuilt, bool isAnimated) {
    _handler->SetAsBuilt(isBuilt, isAnimated);
    // The level is shown one higher than the data gives it: 2 appears as "3".
    if (!isBuilt) return ShowAsLocked(std::to_string(_dataProvider->GetLevelForBuilding(*config) + 1));
    // Clears the label and level that it showed while locked.
    _handler->SetInteractionData(std::nullopt);
    _prisonController->TryAddBuilding(_handler);
}

void Building::SetAsCurrentLevelBuilding() {
    if (!_dataProvider->IsBuilt(*config)) ShowAsLocked("");
}

void Building::ShowAsLocked(std::string requiredLevel) {
    _handler->SetInteractionData(BuildingInteractionData{config->Label(), std::move(requiredLevel)});
}
