/// A workshop machine: it fills a container with products while a prisoner works it.
#pragma once

#include "platform/scene/Required.h"
#include "player/interaction/InteractableObject.h"
#include "world/workshop/FactoryState.h"

class Animator;
class FactoryMaterialsStack;
class FactoryResourcesContainer;
class GameObjectPool;
class Prisoner;
class RectTransform;
struct FactoryConfig;

enum class FactoryType;

class FactoryMachine final : public InteractableObject {
public:
    /// Has the states "Work" and "Idle".
    Required<Animator> animator{"animator"};
    const FactoryConfig* config = nullptr;
    /// Where the worker stands, and how he faces.
    Required<SceneObject> prisonerTransform{"prisonerTransform"};
    Required<SceneObject> containerTransform{"containerTransform"};
    /// The work clothes, shown while nobody wears them.
    Required<SceneObject> clothes{"clothes"};

    Event<FactoryState, FactoryMachine&> OnStateChanged;
    /// After each iteration, with whether the container is now full.
    Event<bool> OnProductReleased;
    /// With the count, and the rectangle on the screen from which the products fly.
    Event<FactoryMachine&, int, RectTransform*> OnResourcesCollected;
    /// With the machine's id and the count.
    Event<int, int> OnProductsAdded;

    ::FactoryType FactoryType() const;
    int ID() const;
    FactoryState State() const { return _state; }
    Prisoner* Worker() const { return _worker; }
    FactoryMaterialsStack& MaterialsStack() const { return *_materialsStack; }
    SceneObject& PrisonerTransform() const { return *prisonerTransform; }
    SceneObject& ClothesTransform() const { return *clothes; }

    void Init(GameObjectPool& pool, FactoryMaterialsStack& stack, int resourcesCount);
    void SetWorker(Prisoner& prisoner);
    /// What is left of the iteration is kept for the next worker.
    void RemoveWorker();
    void StartWorking();
    void StopWorking();
    void SetClothesActive(bool isActive) { clothes->SetActive(isActive); }
    void CollectResources(RectTransform* rectTransform);

    LocalizedString Title() const override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Take; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;
    std::shared_ptr<IInteractionData> GetInteractionData() override;

private:
    void EachFrame(float deltaTime) override;
    void SetState(FactoryState state);
    int FreeRoom() const;
    void AddProducts(int count);

    GameObjectPool* _pool = nullptr;
    FactoryMaterialsStack* _materialsStack = nullptr;
    FactoryResourcesContainer* _container = nullptr;
    Ref<Prisoner> _worker;
    FactoryState _state = FactoryState::Free;
    float _timer = 0;
    bool _isWorking = false;
};
