/// The spot on which one prisoner at a time changes his clothes.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class ClothesShelfController;
class Door;
class Prisoner;

class WardrobeObject final : public Component {
public:
    Required<SceneObject> prisonerTransform{"prisonerTransform"};
    // The leading colons are needed because the accessor of the same name hides the class inside
    // this scope.
    Required<::ClothesShelfController> clothesShelfController{"clothesShelfController"};
    Required<Door> roomDoor{"roomDoor"};

    // Carries the new busy state, and is raised on real changes, not on ignored calls.
    Event<bool> OnBusyStateChanged;

    SceneObject& PrisonerTransform() const { return *prisonerTransform; }
    ::ClothesShelfController& ClothesShelfController() const { return *clothesShelfController; }
    Door& RoomDoor() const { return *roomDoor; }
    Prisoner* AssignedPrisoner() const { return _assignedPrisoner; }
    // Derived from the assigned prisoner, so the two cannot disagree.
    bool IsBusy() const { return AssignedPrisoner() != nullptr; }

    /// Ignored while busy.
    void Assign(Prisoner& prisoner);
    // Frees the spot whoever holds it; does nothing when it is already free.
    void Clear();

private:
    Ref<Prisoner> _assignedPrisoner;
};
