/// A prisoner brings out his parcel and hands it to the player.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class Parcel;
class PostBox;
class SceneObject;

// Reported in the middle of the clip, before it is known whether the player will take the parcel.
struct PrisonerParcelGiveEvent : PrisonerBehaviorEvent {
    PrisonerParcelGiveEvent(Prisoner& sender, Parcel& given) : PrisonerBehaviorEvent(sender), parcel(given) {}

    // A reference to the parcel in the scene, not a copy of it.
    Parcel& parcel;
};

class SendParcelState final : public ResumableTaskState {
public:
    SendParcelState(Prisoner& prisoner, PostBox& postBox, IStateEventsHandler& eventsHandler, SceneObject& player,
                    Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspendWithCombat() override;
    // The clip is not played again after a fight. The state just completes, and a parcel not yet
    // made is left to the need set on suspension.
    void OnContinueAfterCombat() override { _onCompleted(); }

private:
    void OnAnimationEvent(AnimationEvent event);
    void OnGiven();

    PostBox& _postBox;
    SceneObject& _player;
    // Empty until the clip's ActivateParcel event, which is how the suspension tells whether the
    // errand had begun.
    Ref<Parcel> _parcel;
};
