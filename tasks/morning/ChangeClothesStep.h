/// The player hands each prisoner at the wardrobe the garments that he asks for.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/suits/BodyPartType.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"

class CellsRoomController;
class Clothes;
class IBehaviorEvent;
class IInteractableObject;
class PickableObject;
class PlayerObjectsInteractor;
class WardrobeObject;

// Prisoners, player and wardrobe all report here through _subscriptions, and each prisoner is the
// source of his own entry, so the base can drop him alone.
class ChangeClothesStep final : public PrisonersGroupStep,
                                public IPlayerObjectsInteractorObserver,
                                public IPrisonerBehaviorEventsObserver {
public:
    // `isSubscribeOnCreate` starts the listening before StartStep, and `activateSmellEffect` also
    // applies to prisoners who are added later.
    ChangeClothesStep(LocalizedString title, SubtaskType taskType, std::vector<Ref<Prisoner>> prisoners,
                      CellsRoomController& cellsRoom, PlayerObjectsInteractor& interactor, bool activateSmellEffect,
                      bool isSubscribeOnCreate);

    bool IsObjectRequired(const PickableObject& object) const override;
    void AddPrisoner(Prisoner& prisoner) override;

private:
    void Watch(Prisoner& prisoner) override;
    void OnStarted() override;
    // Runs after he is off the pending list, whether he was served or left the task.
    void Forget(Prisoner& prisoner) override;
    void OnDeserted() override;
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;

    // Can be called more than once, from the constructor and at the start.
    void Subscribe();
    // The only place that writes _clothes, so the markers can't lag behind it. SetWaitingTypes
    // does the same for the waiting types.
    void SetCarried(Clothes* clothes);
    void SetWaitingTypes(std::vector<BodyPartType> types);
    void SelectMarkers();

    WardrobeObject& _wardrobeObject;
    PlayerObjectsInteractor& _interactor;
    bool _activateSmellEffect;
    /// What the prisoner at the wardrobe still asks for.
    std::vector<BodyPartType> _currentWaitingTypes;
    // Null when the player's hands are empty and also when they hold something other than clothes.
    Ref<Clothes> _clothes;
};
