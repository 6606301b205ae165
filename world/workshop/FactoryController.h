/// Owns the workshop's machines and material stacks, hands out free machines and saves what they make.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "world/places/FreeList.h"
#include "world/workshop/FactoryState.h"

class DataProvider;
class FactoryMachine;
class FactoryMaterialsStack;
class GUIReceivingResourcesPanel;
class GameObjectPool;
class Prisoner;
class RectTransform;
class WorkShopController;

class FactoryController final : public Component {
public:
    std::vector<FactoryMachine*> factories;
    /// One for each type of machine.
    std::vector<FactoryMaterialsStack*> stacks;
    Required<WorkShopController> workShop{"workShop"};

    /// Before the buildings are restored.
    void Init(GameObjectPool& pool, GUIReceivingResourcesPanel& receivingResourcesPanel, DataProvider& dataProvider);

    /// False until the workshop is built.
    bool HaveFreeFactories() const { return !_freeFactories.IsEmpty(); }
    /// Null when none is free.
    FactoryMachine* SetPrisonerToRandomFactory(Prisoner& prisoner);

private:
    void OnWorkshopBuilt();
    void OnStateChanged(FactoryState state, FactoryMachine& machine);
    void OnProductsAdded(int id, int count);
    void OnResourcesCollected(FactoryMachine& machine, int count, RectTransform* from);

    GUIReceivingResourcesPanel* _receivingResourcesPanel = nullptr;
    DataProvider* _dataProvider = nullptr;
    FreeList<FactoryMachine> _freeFactories;
    bool _isWorkshopBuilt = false;
};
