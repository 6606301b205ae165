/// A rehabilitation room in the world: its door, seats, pulpit and stage.
#pragma once

#include <vector>

#include "needs/rehabilitation/IRehabilitationSource.h"
#include "platform/scene/Component.h"

class Door;
class DoorAutoclose;
class PlayerNPC;
class PrisonRoom;
class Pulpit;
class RehabilitationGameContainer;

namespace Rehabilitation {

class RehabilitationObject final : public Component, public IRehabilitationObject {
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

private:
    std::vector<SceneObject*> _freeWaitingPoints;
};

} // namespace Rehabilitation
