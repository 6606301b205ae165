/*
 * Runs a machine's cycle from free, through working, to waiting for pickup. A worker is assigned
 * first, but the timer runs only between StartWorking and StopWorking, so he can fetch material in
 * between. Each finished iteration adds products and tells the listeners, and the worker leaves
 * when told that the container is full. Collecting then empties the machine and frees it again.
 */
#include "world/workshop/FactoryMachine.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/production/FactoryConfig.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/interaction/InteractionData.h"
#include "foundation/patterns/GameObjectPool.h"
#include "platform/animation/Animator.h"
#include "platform/core/Make.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/FactoryResourcesContainer.h"
#include "player/objects/PickableObject.h"

FactoryType FactoryMachine::FactoryType() const {
    return config->type;
}

int FactoryMachine::ID() const {
    return config->id;
}

void FactoryMachine::Init(GameObjectPool& pool, FactoryMaterialsStack& stack, int resourcesCount) {
    _pool = &pool;
    _materialsStack = &stack;
    _timer = config->productionTime;
    // The saved count is cut to the capacity: 12 saved with room for 10 gives 10. Zero is skipped
    // because AddProducts would draw a container even for nothing. OnProductsAdded is not raised,
    // as these products are already saved.
    if (resourcesCount > 0) AddProducts(std::min(resourcesCount, FreeRoom()));
    if (FreeRoom() == 0) SetState(FactoryState::WaitingForPickup);
}

void FactoryMachine::SetWorker(Prisoner& prisoner) {
    _worker = prisoner;
    SetState(FactoryState::Working);
}

void FactoryMachine::RemoveWorker() {
    _worker = nullptr;
    StopWorking();
    // A full machine has to be emptied before it can take another worker.
    SetState(FreeRoom() == 0 ? FactoryState::WaitingForPickup : FactoryState::Free);
}

void FactoryMachine::StartWorking() {
    _isWorking = true;
    animator->Play("Work");
}

void FactoryMachine::StopWorking() {
    _isWorking = false;
    animator->Play("Idle");
}

void FactoryMachine::CollectResources(RectTransform* rectTransform) {
    if (_state != FactoryState::WaitingForPickup) return;
    // The products go back to the pool before their container, while it can still list them.
    for (PickableObject* product : _container->GetObjects()) _pool->Pool(product->Node());
    _pool->Pool(std::exchange(_container, nullptr)->Node());
    // This state is entered only with a full container, so the amount is the whole capacity.
    OnResourcesCollected(*this, config->maxProductCount, rectTransform);
    SetState(FactoryState::Free);
}

LocalizedString FactoryMachine::Title() const {
    return config->title;
}

Commands FactoryMachine::GetCommandsForInteractor(PlayerObjectsInteractor& interactor) {
    if (_state != FactoryState::WaitingForPickup) return {};
    const auto command = Make<CollectResourcesCommandData>(config->pickUpCommandLabel, CommandType::Take, nullptr);
    // Holds the command by reference, since a shared pointer inside its own action would keep it
    // alive forever. The rectangle is read when the action runs, not now.
    const auto collect = [this, &interactor, &command = *command] {
        CollectResources(command.resourcesContainerTransform);
        interactor.UpdateCommands();
    };
    command->SetAction({command.get(), collect});
    return {command};
}

std::shared_ptr<IInteractionData> FactoryMachine::GetInteractionData() {
    std::optional<FactoryMachineInteractionData::FactoryReward> reward;
    if (_state == FactoryState::WaitingForPickup) reward = {config->type, config->maxProductCount};
    return Make<FactoryMachineInteractionData>(config->title, _state, config->level, reward);
}

void FactoryMachine::EachFrame(float deltaTime) {
    if (!_isWorking) return;
    _timer -= deltaTime;
    if (_timer > 0) return;
    StopWorking();
    _timer = config->productionTime;
    // The last batch may be smaller: with 3 per iteration and room for 10, the batches are 3, 3, 3
    // and 1.
    const int count = std::min(config->productPerIterationCount, FreeRoom());
    AddProducts(count);
    OnProductsAdded(ID(), count);
    // Comes last because a full container makes the worker resign here, which moves the machine on
    // to waiting for pickup.
    OnProductReleased(FreeRoom() == 0);
}

void FactoryMachine::SetState(FactoryState state) {
    // Stored before the events, so that listeners asking for the state or the commands get the new
    // ones.
    _state = state;
    OnStateChanged(state, *this);
    OnCommandsUpdated();
}

int FactoryMachine::FreeRoom() const {
    return config->maxProductCount - (_container ? _container->ItemsCount() : 0);
}

void FactoryMachine::AddProducts(int count) {
    if (!_container) {
        _container = &_pool->Get<FactoryResourcesContainer>(config->containerPrefab);
        TransformExtensions::Attach(_container->Node(), *containerTransform);
    }
    for (int i = 0; i < count; ++i) _container->PutObject(_pool->Get<PickableObject>(config->productPrefab));
}
