/// A puzzle of the rehabilitation game: the player chooses a number of objects, of which only some are right.
#pragma once

#include "needs/rehabilitation/minigames/MiniGameObject.h"
#include "platform/text/LocalizedString.h"

using MiniGameObjects = std::vector<MiniGameObject*>;

class IMiniGameStatusObserver {
public:
    virtual ~IMiniGameStatusObserver() = default;

    /// Enough objects are chosen, right or wrong.
    virtual void OnMiniGameCompleted() {}
    virtual void OnMiniGameCompleteCanceled() {}
};

class RehabilitationMiniGame : public Component, public IPoolableObject, public Observable<IMiniGameStatusObserver> {
public:
    LocalizedString descriptionString;

    const LocalizedString& GameDescription() const { return descriptionString; }

    void Init() override { Node().SetActive(true); }
    void Dispose() override { Node().SetActive(false); }
    virtual void Init(GameObjectPool& pool, RaycastClickSystem& raycastClickSystem);

    void StartGame();
    virtual void CompleteGame();
    /// How many objects are to be chosen. It may be asked of a template.
    virtual int GetMaxStarsCount() const = 0;
    /// Ends the tapping, and calls back when every chosen object has shown or hidden its mark.
    void SetObjectsIndicatorsVisible(bool isVisible, Callback<> onComplete);
    MiniGameObjects GetCorrectSelectedObjects() const;

    const MiniGameObjects& SpawnedObjects() const { return _spawnedObjects; }
    const MiniGameObjects& CorrectObjects() const { return _correctObjects; }

protected:
    virtual void SpawnObjects() = 0;
    virtual void OnObjectClicked(MiniGameObject& object) = 0;
    virtual MiniGameObjects SelectedObjects() const = 0;

    MiniGameObject& SpawnObject(const Template& prefab, SceneObject& parent);
    void AddToGame(MiniGameObject& object, bool isCorrect);
    void NotifyGameCompleted() { _observator.Notify(&IMiniGameStatusObserver::OnMiniGameCompleted); }
    void NotifyGameCompletedCanceled() { _observator.Notify(&IMiniGameStatusObserver::OnMiniGameCompleteCanceled); }

    GameObjectPool* _pool = nullptr;

private:
    void OnIndicatorAnimated();

    RaycastClickSystem* _raycastClickSystem = nullptr;
    MiniGameObjects _spawnedObjects;
    MiniGameObjects _correctObjects;
    Callback<> _onIndicatorsAnimated;
    int _animatedObjectsCount = 0;
};
