/// The stack of empty trays, which also clears the canteen's used ones when its door closes.
#pragma once

#include "platform/scene/Template.h"
#include "player/objects/PickableObject.h"
#include "world/doors/Door.h"

class GameObjectPool;
class MovementTracker;
class PrisonRoom;
class Tray;

class TraysController final : public Component, public IDoorStatusObserver, public IPickableObjectStateObserver {
public:
    Required<::OffScreenTarget> offScreenTarget{"offScreenTarget"};
    /// From one stacked tray up to the next.
    float offset = 0.25f;
    Required<SceneObject> cookTransform{"cookTransform"};
    int traysCount = 10;
    Template trayPrefab;
    Required<SceneObject> container{"container"};

    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
    SceneObject& CookTransform() const { return *cookTransform; }

    void Init(GameObjectPool& pool, PrisonRoom& defaultTrayRoom, Door& door, MovementTracker& playerMovementTracker);
    /// The top tray, which stays on the stack until it is picked.
    Tray* GetTray() const { return _traysStack.empty() ? nullptr : _traysStack.back(); }

    void OnDoorStatusChanged(Door& door, bool isOpen) override;
    void PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) override;

private:
    void GenerateTrays();
    void SetupTray(Tray& tray);

    GameObjectPool* _pool = nullptr;
    PrisonRoom* _defaultRoom = nullptr;
    MovementTracker* _playerMovementTracker = nullptr;
    std::vector<Tray*> _traysStack;
    std::vector<Ref<Tray>> _pickedTrays;
};
