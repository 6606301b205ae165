/// The player takes an object of exactly one class.
#pragma once

#include <typeindex>

#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

// The wanted class is passed in as a std::type_index, so this one step serves for different kinds
// of object.
class OffScreenTarget;
class PickableObject;
class PlayerObjectsInteractor;

class GetPickableObjectStep final : public PrisonTaskStep, public IPlayerObjectsInteractorObserver {
public:
    GetPickableObjectStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                          std::type_index targetObjectType, PlayerObjectsInteractor& interactor);

    void StartStep() override;
    bool IsObjectRequired(const PickableObject& object) const override;

private:
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;

    std::type_index _targetObjectType;
    PlayerObjectsInteractor& _interactor;
    // Set by the first StartStep and never cleared, so a step reset with ResetStepStatus still
    // skips the look at his hands when it starts again.
    bool _wasStarted = false;
};
