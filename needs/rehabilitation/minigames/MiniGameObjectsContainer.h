/// The row of slots that a collect game fills.
#pragma once

#include <deque>

#include "needs/rehabilitation/minigames/MiniGameObject.h"

/// A slot, or one of the places over which the objects are scattered.
class CollectMiniGameObjectContainer final : public Component {
public:
    Required<SceneObject> container{"container"};

    SceneObject& Container() const { return *container; }
};

class MiniGameObjectsContainer final : public Component {
public:
    std::vector<CollectMiniGameObjectContainer*> points;

    /// The last slot has been filled.
    Event<> OnCompleted;

    int NumberOfPoints() const { return Count(points); }
    void Init();
    void Deinit();
    bool TryAddObject(MiniGameObject& object);
    /// Its slot is the last to be filled again.
    void RemoveObject(MiniGameObject& object);
    std::vector<MiniGameObject*> GetCollectedObjects() const;

private:
    std::deque<CollectMiniGameObjectContainer*> _availablePoints;
    std::vector<std::pair<MiniGameObject*, CollectMiniGameObjectContainer*>> _mappedPoints;
};
