/// A rehabilitation room in the world: its door, seats, pulpit and stage.
#pragma once

#include <vector>

#include "needs/rehabilitation/IRehabilitationSource.h"
#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"
#include "world/doors/Door.h"

class DoorAutoclose;
class PlayerNPC;
class PrisonRoom;
class Pulpit;
class RehabilitationGameContainer;

namespace Rehabilitation {

class RehabilitationObject final : public Component, public IRehabilitationObject, public IDoorStatusObserver {
public:
    int id = 0;
    int prisonersCount = 5;
    Required<::Door> door{"door"};
    Required<PrisonRoom> room{"room"};
    /// At least `prisonersCount`.
    std::vector<SceneObject*> seats;
    Required<DoorAutoclose> doorAutoclose{"doorAutoclose"};
    Required<::Pulpit> pulpit{"pulpit"};
    Required<RehabilitationGameContainer> gameContainer{"gameContainer"};
    Required<PlayerNPC> player{"player"};
    /// The floor inside the door, from where whatever is left goes back to its place when the door is locked.
    Bounds area;

    int ID() const override { return id; }
    int UnitsCount() const override { return prisonersCount; }
    ::Door& Door() const { return *door; }
    PrisonRoom& Room() const { return *room; }
    ::Pulpit& Pulpit() const { return *pulpit; }
    RehabilitationGameContainer& GameContainer() const { return *gameContainer; }
    PlayerNPC& Player() const { return *player; }

    /// Frees every seat and lets the door be opened and stay open.
    void ActivateObject();
    /// The door can no longer be opened by hand, and closes by itself.
    void DeactivateObject();
    /// Takes a random free seat; null when all are taken.
    SceneObject* GetFreeSeatTransform();

    void OnDoorStatusChanged(::Door& door, bool isOpen) override;

protected:
    void WhenCreated() override;

private:
    void ReturnWhatIsLeft();

    std::vector<SceneObject*> _freeWaitingPoints;
};

} // namespace Rehabilitation
