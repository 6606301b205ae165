/*
 * Tracks a shrinking list of buildings: the start strikes out those that already stand, a built
 * notice strikes out one more, and the quest completes when the list is empty.
 */
#include "world/quests/BuildObjectsQuest.h"

#include "foundation/config/prison/QuestConfig.h"
#include "foundation/data/DataProvider.h"
#include "world/construction/Building.h"

BuildObjectsQuest::BuildObjectsQuest(const BuildObjectQuestConfig& config, BuildingsController& buildingsController,
                                     DataProvider& dataProvider)
    : Quest(config.questData),
      _buildingsController(buildingsController),
      _dataProvider(dataProvider),
      _targets(config.targetBuildings) {}

void BuildObjectsQuest::StartQuest() {
    std::erase_if(_targets, [this](const BuildingConfig* target) { return _dataProvider.IsBuilt(*target); });
    // Completes inside StartQuest without ever observing the controller, so a listener has to be
    // on OnCompleted before the start.
    if (_targets.empty()) return CompleteQuest();
    _buildingsController.AddObserver(this);
}

void BuildObjectsQuest::BuildingControllerOnBuilt(BuildingsController& controller, Building& building) {
    if (!RemoveFirst(_targets, building.config) || !_targets.empty()) return;
    // Comes before completion, whose handler drops the quest from the running list.
    controller.RemoveObserver(this);
    CompleteQuest();
}
