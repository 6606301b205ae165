/// The player moves objects from scattered places into a row of slots, until every slot is full.
#pragma once

#include <map>

#include "needs/rehabilitation/minigames/MiniGameObjectsContainer.h"
#include "needs/rehabilitation/minigames/RehabilitationMiniGame.h"

class CollectMiniGame final : public RehabilitationMiniGame {
public:
    /// The scattered places.
    std::vector<CollectMiniGameObjectContainer*> objectsContainers;
    /// Children of the game itself.
    MiniGameObjects correctObjectsInstances;
    MiniGameObjects incorrectObjectsInstances;
    Required<MiniGameObjectsContainer> itemsContainer{"itemsContainer"};

    using RehabilitationMiniGame::Init;
    void Init(GameObjectPool& pool, RaycastClickSystem& raycastClickSystem) override;
    void CompleteGame() override;
    int GetMaxStarsCount() const override { return itemsContainer->NumberOfPoints(); }

private:
    void SpawnObjects() override;
    void OnObjectClicked(MiniGameObject& object) override;
    MiniGameObjects SelectedObjects() const override { return itemsContainer->GetCollectedObjects(); }
    void Scatter(MiniGameObject& object);

    std::vector<CollectMiniGameObjectContainer*> _freePlaces;
    /// Only looked up, never walked.
    std::map<MiniGameObject*, CollectMiniGameObjectContainer*> _objectToContainerMap;
};
