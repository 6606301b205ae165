/// The player takes one prisoner's parcel, from him or out of the post box.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

class OffScreenTarget;
class Parcel;
class PickableObject;
class PlayerObjectsInteractor;
class PostBox;

class GetParcelStep final : public PrisonTaskStep, public IPlayerObjectsInteractorObserver {
public:
    /// `defaultStepTarget` is marked until the parcel exists.
    GetParcelStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* defaultStepTarget, Prisoner& prisoner,
                  PlayerObjectsInteractor& interactor, PostBox& postBox);

    void StartStep() override;

private:
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;
    void OnParcelCreated(Parcel& parcel);

    Ref<OffScreenTarget> _defaultStepTarget;
    Ref<Prisoner> _prisoner;
    PlayerObjectsInteractor& _interactor;
    PostBox& _postBox;
    Ref<Parcel> _parcel;
};
