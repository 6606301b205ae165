/// Anything that the player can aim at.
#pragma once

#include "foundation/interaction/InteractionData.h"
#include "platform/core/Event.h"
#include "player/interaction/CommandData.h"

class PlayerObjectsInteractor;

NAMED_ENUM(PlayerInteractionType, Regular, Combat);
NAMED_ENUM(InteractionIcon, None, Take, Give, CantGive, OpenLock, CantOpenLock, CloseLock, Talk, Listen, Ring, CantRing,
           Build, CantBuild);

/// It sits on the same scene object as the collider that is aimed at, and is the only one there.
/// `InteractableObject` implements the usual case.
class IInteractableObject {
public:
    /// Raised by the object when its commands may have changed.
    Event<> OnCommandsUpdated;

    virtual ~IInteractableObject() = default;

    virtual LocalizedString Title() const = 0;
    virtual bool IsInteractable() const = 0;
    /// The aim has settled on the object.
    virtual void OnInteractionStarted(PlayerInteractionType type) = 0;
    virtual void OnInteractionFinished(PlayerInteractionType type) = 0;
    virtual InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor& interactor) = 0;
    virtual Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) = 0;
    /// What the aim panel shows.
    virtual std::shared_ptr<IInteractionData> GetInteractionData() = 0;
};

/// An interactable object that the action button, or a tap on it, works directly.
class IActionObject {
public:
    virtual ~IActionObject() = default;

    virtual void PerformAction() = 0;
};
