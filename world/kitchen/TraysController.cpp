/*
 * Builds a stack of trays of which only the top one can be taken, and builds a new one when the
 * last is picked. A picked tray moves from the stack to a second list, where it waits to be
 * collected. That happens when the door closes while the player is outside the home room, and only
 * for trays left lying in that room.
 */
#include "world/kitchen/TraysController.h"

#include "foundation/extensions/TransformExtensions.h"
#include "foundation/patterns/GameObjectPool.h"
#include "platform/physics/Rigidbody.h"
#include "player/objects/Tray.h"
#include "world/collection/TrayCollectableObject.h"

void TraysController::Init(GameObjectPool& pool, PrisonRoom& defaultTrayRoom, Door& door,
                           MovementTracker& playerMovementTracker) {
    _pool = &pool;
    _defaultRoom = &defaultTrayRoom;
    _playerMovementTracker = &playerMovementTracker;
    door.AddObserver(this);
    GenerateTrays();
}

void TraysController::OnDoorStatusChanged(Door&, bool isOpen) {
    if (isOpen || _playerMovementTracker->CurrentRoom() == _defaultRoom) return;
    // Walks a copy, because the loop removes entries from _pickedTrays.
    for (const auto picked = _pickedTrays; Tray * tray : picked) {
        if (!tray || tray->CurrentState() != CollectableObjectState::Leaved) continue;
        if (tray->movementTracker->CurrentRoom() != _defaultRoom) continue;
        RemoveFirst(_pickedTrays, tray);
        tray->Node().Get<TrayCollectableObject>().Collect();
    }
}

void TraysController::PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) {
    if (state != CollectableObjectState::Picked) return;
    auto& tray = static_cast<Tray&>(object);
    // Must come before the check for an empty stack, which decides between a new stack and freeing
    // the next tray.
    RemoveFirst(_traysStack, &tray);
    tray.RemoveStateObserver(this);
    // One that was collected in another room is still listed from its last use.
    if (!Contains(_pickedTrays, &tray)) _pickedTrays.emplace_back(tray);
    if (_traysStack.empty()) {
        GenerateTrays();
    } else {
        _traysStack.back()->SetInteractable(true);
    }
}

void TraysController::GenerateTrays() {
    for (int i = 0; i < traysCount; ++i) SetupTray(_pool->Get<Tray>(trayPrefab));
    // Needs traysCount to be at least 1, since back() requires a tray.
    _traysStack.back()->SetInteractable(true);
}

void TraysController::SetupTray(Tray& tray) {
    tray.rigidbodyComponent->SetKinematic(true);
    tray.SetInteractable(false);
    tray.Node().Get<TrayCollectableObject>().Init(*_pool, _defaultRoom);
    TransformExtensions::Attach(tray.Node(), *container);
    // The tray is not yet on the stack, so the count is the number below it: with three below and
    // an offset of 0.25 it sits at 0.75.
    tray.Node().SetLocalPosition({0, offset * Count(_traysStack), 0});
    tray.SetState(CollectableObjectState::Ready);
    tray.AddStateObserver(this);
    _traysStack.push_back(&tray);
}
