/*
 * Subscribes to the behavior events of each prisoner the generator announces, and turns the
 * follow-started and follow-completed ones into observer calls. The subscription lasts until the
 * generator reports his release.
 */
#include "world/population/FollowersController.h"

#include "characters/prisoner/Prisoner.h"

void FollowersController::PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    // The list guards the subscription: a repeated announcement must not attach this observer
    // twice.
    if (Contains(_prisoners, &prisoner)) return;
    _prisoners.emplace_back(prisoner);
    prisoner.BehaviorController().AddEventsObserver(this);
}

void FollowersController::PrisonersGeneratorReleasedPrisoner(PrisonersGenerator&, Prisoner& prisoner) {
    // Unsubscribes only if he was listed, which matches the guard used when adding.
    if (RemoveFirst(_prisoners, &prisoner)) prisoner.BehaviorController().RemoveEventsObserver(this);
}

void FollowersController::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                      const IBehaviorEvent& event) {
    if (event.As<FollowStateEvents::OnFollowStarted>()) {
        _observator.Notify(&IFollowersControllerObserver::FollowersControllerAddedFollower, *this,
                           controller.Prisoner());
    } else if (event.As<FollowStateEvents::OnFollowCompleted>()) {
        _observator.Notify(&IFollowersControllerObserver::FollowersControllerRemovedFollower, *this,
                           controller.Prisoner());
    }
}
