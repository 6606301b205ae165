/*
 * Has a prisoner ask for cleaning tools in his cell, sweep up the trash piece by piece and then
 * walk out. Each stage starts the next through a callback, from the walk to the request, the
 * handover, the countdowns and the exit. A fight breaks this chain, and _isCleaningStarted decides
 * where it is taken up again.
 */
#include "tasks/morning/CleanCellState.h"

#include <utility>

#include "characters/behavior/IPrisonerState.h"
#include "characters/body/PrisonerContainers.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Make.h"
#include "platform/scene/SceneObject.h"
#include "player/dialogues/DialogueData.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/PickableObject.h"
#include "tasks/toilet/ExitCellState.h"
#include "world/cells/Cell.h"
#include "world/cells/TrashController.h"

CleanCellState::CleanCellState(Prisoner& prisoner, const DialogueData* dialogueData, IStateEventsHandler& eventsHandler,
                               Callback<> onCompleted)
    : ResumableTaskState(prisoner, eventsHandler, std::move(onCompleted), {true, StateType::InCell}),
      _dialogueData(dialogueData) {}

void CleanCellState::OnEnter() {
    LogState("Clean cell started for ");
    ShowNeed();
    _subscriptions.ObserveGifts(*_prisoner, this);
    WalkTo(FreeSpot(), Then(&CleanCellState::AskForTools));
}

void CleanCellState::OnExit() {
    // There are no tools before the handover, nor after Sweep has finished with them, so this
    // stops the sound only if he leaves in between.
    if (_cleanUpTools) _cleanUpTools->sweepingAudioSource->Stop();
    _cleanUpTools = nullptr;
    HideNeed();
    StopAsking();
    DropHeldObject();
    ResumableTaskState::OnExit();
}

void CleanCellState::OnSuspendWithCombat() {
    Report<CellCleanStateEvents::OnCleaningCanceledEvent>();
    // A fight undoes everything that OnEnter set up, so carrying on means either a full new start
    // or going straight to the exit.
    OnExit();
}

void CleanCellState::OnContinueAfterCombat() {
    // Once sweeping has begun he doesn't ask for tools again: he leaves the cell and his need is
    // completed, even if trash remains. Before that point he starts over from the walk.
    _isCleaningStarted ? LeaveCell() : OnEnter();
}

void CleanCellState::AskForTools() {
    AskFor(ExpectedObject::CleanUp, _dialogueData);
    StandIdle();
}

void CleanCellState::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject& object) {
    _cleanUpTools = dynamic_cast<CleanUpTools*>(&object);
    StopAsking();
    WalkTo(_prisoner->Cell().Node().Position(), Then(&CleanCellState::StartCleaning));
}

void CleanCellState::StartCleaning() {
    const PrisonerContainers& containers = _prisoner->Containers();
    SceneObject& bucket = *_cleanUpTools->bucket;
    // Released from its parent before it is placed, so that it stays put while he moves.
    bucket.SetParent(nullptr);
    bucket.SetPosition(containers.CleaningBucketContainer().Position());
    bucket.SetEulerAngles(Vec3(0));
    Attach(*_cleanUpTools->mop, containers.MopContainer());
    Play(Trigger::CleanFloor);
    // The loop plays on through all the countdowns until Sweep or OnExit stops it, which is why
    // both need the tools pointer until then.
    _cleanUpTools->sweepingAudioSource->PlayLoop();
    Report<CellCleanStateEvents::OnStartCleaning>();
    HideNeed();
    // Set with the first sweep and not reset in this class.
    _isCleaningStarted = true;
    StartCountdown(_prisoner->Config().trashCleaningTime, Then(&CleanCellState::Sweep));
}

void CleanCellState::Sweep() {
    TrashController& trash = _prisoner->Cell().TrashController();
    // One piece goes per countdown, and one more countdown passes before the cell is found clean.
    // Three pieces therefore take four countdowns, counting the one from StartCleaning.
    if (!trash.IsClean()) {
        trash.RemoveRandomTrashObject();
        return StartCountdown(_prisoner->Config().trashCleaningTime, Then(&CleanCellState::Sweep));
    }
    _cleanUpTools->sweepingAudioSource->Stop();
    // Emptied after the sound has stopped, so that OnExit has no tools left to deal with.
    _cleanUpTools = nullptr;
    DropHeldObject();
    LeaveCell();
}

void CleanCellState::LeaveCell() {
    // The need is completed when the exit state calls back, not when the last piece of trash is
    // gone.
    ChangeState(Make<ExitCellState>(*_prisoner, Then(&CleanCellState::CompleteNeed)));
}
