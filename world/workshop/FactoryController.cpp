/*
 * Connects the workshop's machines to the saved data and to the list from which prisoners get
 * work. Machine events drive everything: a state change updates the free list, new products are
 * saved, and a collection moves them to the player's resources. No machine is offered before the
 * workshop is built.
 */
#include "world/workshop/FactoryController.h"

#include "foundation/config/production/FactoryConfig.h"
#include "foundation/data/DataProvider.h"
#include "ui/rewards/GUIReceivingResourcesPanel.h"
#include "world/rooms/WorkShopController.h"
#include "world/workshop/FactoryMachine.h"
#include "world/workshop/FactoryMaterialsStack.h"

void FactoryController::Init(GameObjectPool& pool, GUIReceivingResourcesPanel& receivingResourcesPanel,
                             DataProvider& dataProvider) {
    _receivingResourcesPanel = &receivingResourcesPanel;
    _dataProvider = &dataProvider;
    workShop->OnBuilt += {this, &FactoryController::OnWorkshopBuilt};
    std::map<FactoryType, FactoryMaterialsStack*> materialsStacks;
    for (FactoryMaterialsStack* stack : stacks) {
        materialsStacks[stack->FactoryType()] = stack;
        stack->Init(pool, *workShop);
    }
    // The handlers are attached before Init, which already raises a state change for a machine
    // restored full. The stacks are mapped earlier because at() throws for a type without one.
    for (FactoryMachine* machine : factories) {
        machine->OnStateChanged += {this, &FactoryController::OnStateChanged};
        machine->OnResourcesCollected += {this, &FactoryController::OnResourcesCollected};
        machine->OnProductsAdded += {this, &FactoryController::OnProductsAdded};
        machine->Init(pool, *materialsStacks.at(machine->FactoryType()),
                      dataProvider.GetResourcesCountToFactory(machine->ID()));
    }
}

FactoryMachine* FactoryController::SetPrisonerToRandomFactory(Prisoner& prisoner) {
    // Taking the machine off the list at once keeps it from being given to two prisoners.
    FactoryMachine* machine = _freeFactories.TakeRandom();
    if (machine) machine->SetWorker(prisoner);
    return machine;
}

void FactoryController::OnWorkshopBuilt() {
    workShop->OnBuilt -= {this, &FactoryController::OnWorkshopBuilt};
    _isWorkshopBuilt = true;
    // Machines that became free before the building was finished were not listed, so their current
    // states are replayed now.
    for (FactoryMachine* machine : factories) OnStateChanged(machine->State(), *machine);
}

void FactoryController::OnStateChanged(FactoryState state, FactoryMachine& machine) {
    if (state == FactoryState::Free && _isWorkshopBuilt) {
        _freeFactories.GiveOnce(&machine);
    } else {
        // Also reached for machines that are not on the list, such as one just drawn at random.
        _freeFactories.Take(&machine);
    }
}

void FactoryController::OnProductsAdded(int id, int count) {
    _dataProvider->AddResourcesToFactory(id, count);
}

void FactoryController::OnResourcesCollected(FactoryMachine& machine, int count, RectTransform* from) {
    // Taken from the machine and not yet given to the player, the products would be lost.
    _dataProvider->InOneWrite([&] {
        _dataProvider->RemoveResourceFromFactory(machine.ID(), count);
        _dataProvider->AddResource(machine.FactoryType(), count);
    });
    // Without a source rectangle the products are still credited, but the panel is not told.
    if (from) _receivingResourcesPanel->AcceptReward(machine.FactoryType(), *from, count);
}
