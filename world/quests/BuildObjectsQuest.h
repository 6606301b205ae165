/// The quest to build every building of a list.
#pragma once

#include "world/construction/BuildingsController.h"
#include "world/quests/Quest.h"

struct BuildObjectQuestConfig;

class BuildObjectsQuest final : public Quest, public IBuildingsControllerObserver {
public:
    BuildObjectsQuest(const BuildObjectQuestConfig& config, BuildingsController& buildingsController,
                      DataProvider& dataProvider);

    // Can complete the quest before it returns, when everything is already built.
    void StartQuest() override;
    void BuildingControllerOnBuilt(BuildingsController& controller, Building& building) override;

private:
    // Held by reference, as is the data provider, so both must outlive the quest.
    BuildingsController& _buildingsController;
    DataProvider& _dataProvider;
    // Buildings still to be built, as non-owning pointers; the full list until StartQuest filters
    // it.
    std::vector<const BuildingConfig*> _targets;
};
