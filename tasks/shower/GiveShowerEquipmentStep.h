/// The player brings each prisoner at the head of the shower queue a towel and then shampoo.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"
#include "world/places/QueueController.h"

class IBehaviorEvent;
class IInteractableObject;
class PickableObject;
class PlayerObjectsInteractor;
class Shelf;

// Serves a whole group, one prisoner at a time, in the order the queue calls them. It only
// observes the hand-overs and moves the marker; the prisoners' own states decide what they accept.
class GiveShowerEquipmentStep final : public PrisonersGroupStep,
                                      public IPlayerObjectsInteractorObserver,
                                      public IQueueControllerObserver,
                                      public IPrisonerBehaviorEventsObserver {
public:
    GiveShowerEquipmentStep(LocalizedString title, SubtaskType taskType, std::vector<Ref<Prisoner>> prisoners,
                            PlayerObjectsInteractor& interactor, QueueController& queueController, Shelf& shampooShelf,
                            Shelf& towelShelf);

private:
    void Watch(Prisoner& prisoner) override;
    void OnStarted() override;
    // Must clear him from both _prisonersWithTowel and _currentPrisoner.
    void Forget(Prisoner& prisoner) override;
    void OnDeserted() override;
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;
    void PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;
    void QueueControllerOnPrisonerReady(QueueController& queue, Prisoner& prisoner) override;
    void QueueControllerOnPrisonerLeft(QueueController& queue, Prisoner& prisoner) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;
    // Call it after any change to _currentPrisoner, _prisonersWithTowel or _carried, since nothing
    // else brings the marker in line with them.
    void RefreshMarker();

    PlayerObjectsInteractor& _interactor;
    Shelf& _shampooShelf;
    Shelf& _towelShelf;
    // The one at the head of the queue; null between two prisoners, and then no marker is shown.
    Ref<Prisoner> _currentPrisoner;
    // Kept apart from _currentPrisoner, so a prisoner who leaves the queue after getting his towel
    // and comes back is asked only for shampoo.
    std::vector<Ref<Prisoner>> _prisonersWithTowel;
    // What the player holds, of whatever type; null when the hands are empty. Its type is checked
    // only when the marker is refreshed.
    Ref<PickableObject> _carried;
};
