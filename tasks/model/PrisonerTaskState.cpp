/*
 * Gives task states their shared moves, mostly by passing them on to the prisoner's animator,
 * agent, node and interactor. PlayInOrder and Thank report their end through a callback, while the
 * state as a whole ends through _onCompleted. What a move switches on, such as the face layer or
 * the seated pose, is not undone by OnExit here.
 */
#include "tasks/model/PrisonerTaskState.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "characters/states/WishCompletedState.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/interaction/PrisonerInteractionData.h"
#include "foundation/logging/DTDebug.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "player/dialogues/DialogueData.h"
#include "player/objects/PickableObject.h"
#include "world/cells/Cell.h"
#include "world/collection/CollectableObject.h"

PrisonerTaskState::PrisonerTaskState(Prisoner& prisoner, Callback<> onCompleted, PrisonerTaskStatus status)
    : PrisonerState(prisoner, status.isBusy, status.location), _onCompleted(std::move(onCompleted)) {}

// Only this constructor sets the handler. Report dereferences it, so a state that reports events
// has to be built this way.
PrisonerTaskState::PrisonerTaskState(Prisoner& prisoner, IStateEventsHandler& eventsHandler, Callback<> onCompleted,
                                     PrisonerTaskStatus status)
    : PrisonerTaskState(prisoner, std::move(onCompleted), status) {
    _eventsHandler = &eventsHandler;
}

void PrisonerTaskState::OnExit() {
    // An override has to call this version, as PrisonerMovingByContextState does, or its notices
    // go on arriving after the exit.
    _subscriptions.Clear();
    StopAll();
}

// Plays the first trigger and calls itself with the rest when that is done. For {A, B} it plays A,
// then B, and the empty list that remains calls onPlayed. A list that is empty from the start
// calls it before this method returns.
void PrisonerTaskState::PlayInOrder(std::vector<Trigger> triggers, Callback<> onPlayed) {
    if (triggers.empty()) return onPlayed();
    // The rest is a copy captured by value, since the parameter is gone once this call returns and
    // the callback may run later.
    const std::vector<Trigger> rest(triggers.begin() + 1, triggers.end());
    Play(triggers.front(), {this, [this, rest, onPlayed] { PlayInOrder(rest, onPlayed); }});
}

// Wraps the action in a filter that ignores other events. The action runs again if the same moment
// is sent again.
Callback<PrisonerTaskState::AnimationEvent> PrisonerTaskState::At(AnimationEvent moment, Callback<> action) {
    return {this, [moment, action](AnimationEvent event) {
                if (event == moment) action();
            }};
}

void PrisonerTaskState::MakeFace(PrisonerFaceTrigger face) {
    _prisoner->AnimatorController().SetFaceLayerActive(true);
    _prisoner->AnimatorController().SetFaceTrigger(face);
}

void PrisonerTaskState::RelaxFace() {
    _prisoner->AnimatorController().SetFaceLayerActive(false);
}

void PrisonerTaskState::Thank(SceneObject& giver, Callback<> onThanked) {
    ChangeState(_prisoner->CreateWishCompleted(giver, std::move(onThanked), nullptr));
}

void PrisonerTaskState::AlignWith(const SceneObject& spot) {
    _prisoner->Node().SetRotation(spot.Rotation());
}

void PrisonerTaskState::SnapTo(const SceneObject& spot) {
    _prisoner->Node().SetPosition(spot.Position());
    AlignWith(spot);
}

void PrisonerTaskState::SetAgentEnabled(bool isEnabled) {
    _prisoner->Agent().SetEnabled(isEnabled);
}

// Seating him turns the agent off and makes his collider a trigger, and false reverses both. A
// state that seats him has to call this with false itself.
void PrisonerTaskState::SetSeated(bool isSeated) {
    SetAgentEnabled(!isSeated);
    _prisoner->SetColliderAsTrigger(isSeated);
}

// The spots are indexed by his place in the cell, so freeTransform needs an entry for each index
// in use.
Vec3 PrisonerTaskState::FreeSpot() const {
    return _prisoner->Cell().freeTransform[_prisoner->IndexInCell()]->Position();
}

// Without a current need the view stays as it is, and only HideNeed clears it.
void PrisonerTaskState::ShowNeed() {
    if (const auto need = _prisoner->CurrentNeed()) _prisoner->Interactor().NeedView().SetNeedType(need->needType);
}

void PrisonerTaskState::HideNeed() {
    _prisoner->Interactor().NeedView().ResetNeedType();
}

void PrisonerTaskState::AskFor(ExpectedObject object, const DialogueData* line) {
    _prisoner->Interactor().SetInteractionData(PrisonerInteractionData::DataForExpectedObject(line, object));
}

void PrisonerTaskState::StopAsking() {
    _prisoner->Interactor().ResetInteractionData();
}

void PrisonerTaskState::SetCensored(bool isCensored) {
    _prisoner->Interactor().SetCensoredVisible(isCensored);
}

// The need is cleared before the report, because the callback may give him a new one at once,
// which a later reset would erase.
void PrisonerTaskState::CompleteNeed() {
    _prisoner->SetCurrentNeed(std::nullopt);
    _onCompleted();
}

void PrisonerTaskState::LogState(const std::string& text) const {
    DTDebug::Log(text + _prisoner->LogName(), DTLogLayers::PrisonerState);
}

PickableObject* PrisonerTaskState::HeldObject() const {
    return _prisoner->Interactor().CurrentObject();
}

void PrisonerTaskState::DropHeldObject() {
    _prisoner->Interactor().DropCurrentObject();
}

void PrisonerTaskState::LetHeldObjectFall() {
    // The fall comes first, while the interactor still has the object. With empty hands only the
    // removal runs.
    if (PickableObject* held = HeldObject()) held->FallDown();
    _prisoner->Interactor().RemoveCurrentObject();
}

void PrisonerTaskState::CollectHeldObject() {
    // Fetched before the removal, because the interactor is the only way to it here. An object
    // without a CollectableObject is just taken from his hand.
    PickableObject* held = HeldObject();
    _prisoner->Interactor().RemoveCurrentObject();
    if (auto* collectable = held ? held->Node().Find<CollectableObject>() : nullptr) collectable->Collect();
}

void PrisonerTaskState::Attach(SceneObject& object, SceneObject& container) {
    // The parent is set first, because local position and rotation are relative to it. Reset
    // earlier, the object would line up with its old parent instead of the container.
    object.SetParent(&container);
    TransformExtensions::ResetLocalPosition(object);
    TransformExtensions::ResetLocalRotation(object);
}
