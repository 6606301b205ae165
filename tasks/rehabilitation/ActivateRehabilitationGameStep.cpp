/*
 * Waits for the player at the pulpit, then runs the mini game for the prisoners and finishes when
 * the game reports its end. The step has two phases that share one set of subscriptions: first it
 * listens to the pulpit, then to the game controller.
 */
#include "tasks/rehabilitation/ActivateRehabilitationGameStep.h"

#include <utility>

#include "needs/rehabilitation/game/RehabilitationGameController.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "player/devices/Pulpit.h"
#include "ui/markers/OffScreenTarget.h"

ActivateRehabilitationGameStep::ActivateRehabilitationGameStep(
    LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
    Rehabilitation::RehabilitationObject& rehabilitationObject, RehabilitationGameController& gameController,
    std::vector<Ref<Prisoner>> prisoners)
    : PrisonTaskStep(std::move(title), taskType, marker),
      _rehabilitationObject(rehabilitationObject),
      _gameController(gameController),
      _prisoners(std::move(prisoners)) {}

void ActivateRehabilitationGameStep::StartStep() {
    Pulpit& pulpit = _rehabilitationObject.Pulpit();
    // The pulpit is opened for use only for this step, and closed again at the first interaction.
    pulpit.SetInteractable(true);
    _subscriptions.Listen(pulpit, pulpit.OnInteract, {this, &ActivateRehabilitationGameStep::OnPulpitInteract});
}

void ActivateRehabilitationGameStep::OnPulpitInteract() {
    // Ends the pulpit phase first, so that a second interaction cannot start another game.
    _subscriptions.Clear();
    _rehabilitationObject.Pulpit().SetInteractable(false);
    // Subscribed before the game starts, so that its completion cannot come before anybody
    // listens.
    _subscriptions.Listen(_gameController, _gameController.OnGameCompleted,
                          {this, &ActivateRehabilitationGameStep::OnGameCompleted});
    _gameController.StartMiniGame(_prisoners, _rehabilitationObject.GameContainer(), _rehabilitationObject.Player());
}

void ActivateRehabilitationGameStep::OnGameCompleted() {
    // The object is shut down before Finish, so it is already inactive when the step reports its
    // end.
    _rehabilitationObject.DeactivateObject();
    Finish();
}
