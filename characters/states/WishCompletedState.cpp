/*
 * Turns the prisoner to the giver, shows a thankful face and plays a gesture that suits the object
 * in his hands. The end of the gesture calls back, provided the state is still active. The face
 * layer is on from entry to exit.
 */
#include "characters/states/WishCompletedState.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/Guitar.h"
#include "player/objects/Supplies.h"

namespace {

PrisonerAnimatorTrigger ThanksFor(const PickableObject* object) {
    using enum PrisonerAnimatorTrigger;
    // What he holds decides which hands are free for the gesture.
    if (dynamic_cast<const Ball*>(object) || dynamic_cast<const Book*>(object) || dynamic_cast<const Guitar*>(object))
        return Super;
    if (dynamic_cast<const BoxingGloves*>(object) || dynamic_cast<const Paper*>(object)) return Yes;
    // A null object fails each cast above and ends here too, so empty hands get one of the three
    // gestures at random.
    return EnumerableExtensions::RandomObject(std::vector{Yes, Bravo, Super});
}

} // namespace

WishCompletedState::WishCompletedState(Prisoner& prisoner, StateType location, SceneObject& lookingTarget,
                                       Callback<> callback, PickableObject* pickableObject)
    : PrisonerState(prisoner, true, location),
      _lookingTarget(lookingTarget),
      _callback(std::move(callback)),
      _pickableObject(pickableObject) {}

void WishCompletedState::OnEnter() {
    _isActive = true;
    Face(_lookingTarget->Position());
    // The layer is switched on before the face is chosen, and OnExit switches it off even if the
    // gesture was cut short.
    _prisoner->AnimatorController().SetFaceLayerActive(true);
    _prisoner->AnimatorController().SetFaceTrigger(PrisonerFaceTrigger::Thankful);
    Play(ThanksFor(_pickableObject), Then(&WishCompletedState::OnThanked));
}

void WishCompletedState::OnExit() {
    _prisoner->AnimatorController().SetFaceLayerActive(false);
    // A gesture that completes after this no longer reaches the callback.
    _isActive = false;
}

void WishCompletedState::OnThanked() {
    if (_isActive) _callback();
}
