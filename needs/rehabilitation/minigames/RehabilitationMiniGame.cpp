/*
 * Keeps the objects of one round and listens to the clicks on them. StartGame has the derived game
 * spawn its objects, through SpawnObject and AddToGame, before clicks are switched on. Showing or
 * hiding the indicators switches the clicks off again, and CompleteGame forgets the objects.
 */
#include "needs/rehabilitation/minigames/RehabilitationMiniGame.h"

#include "foundation/extensions/TransformExtensions.h"

void RehabilitationMiniGame::Init(GameObjectPool& pool, RaycastClickSystem& raycastClickSystem) {
    _pool = &pool;
    _raycastClickSystem = &raycastClickSystem;
}

void RehabilitationMiniGame::StartGame() {
    SpawnObjects();
    _raycastClickSystem->SetActive(true);
}

void RehabilitationMiniGame::CompleteGame() {
    // The objects come from a pool, so a subscription left behind could bring this game clicks
    // from an object's later use.
    for (MiniGameObject* object : _spawnedObjects)
        object->OnObjectClicked -= {this, &RehabilitationMiniGame::OnObjectClicked};
    _spawnedObjects.clear();
    _correctObjects.clear();
}

void RehabilitationMiniGame::SetObjectsIndicatorsVisible(bool isVisible, Callback<> onComplete) {
    _onIndicatorsAnimated = std::move(onComplete);
    _raycastClickSystem->SetActive(false);
    for (MiniGameObject* object : SelectedObjects()) {
        object->animator->SetIndicatorVisible(isVisible, {this, &RehabilitationMiniGame::OnIndicatorAnimated},
                                              Contains(_correctObjects, object));
    }
}

MiniGameObjects RehabilitationMiniGame::GetCorrectSelectedObjects() const {
    MiniGameObjects objects = SelectedObjects();
    std::erase_if(objects, [this](const MiniGameObject* object) { return !Contains(_correctObjects, object); });
    return objects;
}

MiniGameObject& RehabilitationMiniGame::SpawnObject(const Template& prefab, SceneObject& parent) {
    auto& object = _pool->Get<MiniGameObject>(prefab);
    TransformExtensions::Attach(object.Node(), parent);
    return object;
}

void RehabilitationMiniGame::AddToGame(MiniGameObject& object, bool isCorrect) {
    object.OnObjectClicked += {this, &RehabilitationMiniGame::OnObjectClicked};
    _spawnedObjects.push_back(&object);
    if (isCorrect) _correctObjects.push_back(&object);
}

// Runs once for each animated object. With GetMaxStarsCount at 3, two calls return early and the
// third calls back, so the selection must hold exactly that many objects. The count is reset
// first, because the callback may start the next animation.
void RehabilitationMiniGame::OnIndicatorAnimated() {
    if (++_animatedObjectsCount < GetMaxStarsCount()) return;
    _animatedObjectsCount = 0;
    _onIndicatorsAnimated();
}
