/*
 * Takes a prisoner from the queue to the wardrobe, where he undresses in part and asks until the
 * last missing garment has been handed over. Control runs from QueueUp through OnTurnCame to
 * AskForClothes, then circles between PrisonerRecievedObject, OnThanked and AskForClothes while
 * _suitsToChange still holds something. The behavior events reported on the way are what
 * ChangeClothesStep follows.
 */
#include "tasks/morning/ChangeClothesState.h"

#include <optional>
#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/body/PrisonerEffects.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "player/dialogues/DialogueData.h"
#include "player/objects/Clothes.h"
#include "player/objects/PickableObject.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "world/rooms/CellsRoomController.h"
#include "world/wardrobe/WardrobeObject.h"

ChangeClothesState::ChangeClothesState(Prisoner& prisoner, CellsRoomController& cellsRoom,
                                       const DialogueData* dialogueData, IStateEventsHandler& eventsHandler,
                                       Callback<> onCompleted)
    : QueueingTaskState(prisoner, eventsHandler, std::move(onCompleted)),
      _cellsRoomController(cellsRoom),
      _wardrobeObject(cellsRoom.WardrobeObject()),
      _dialogueData(dialogueData) {}

void ChangeClothesState::OnEnter() {
    CrashAnalytics::SendCrashEventIfValueIsNull(_prisoner, "ChangeClothesState", "OnEnter", "_prisoner");
    CrashAnalytics::SendCrashEventIfValueIsNull(_prisoner->CurrentNeed(), "ChangeClothesState", "OnEnter",
                                                "_prisoner.CurrentNeed");
    QueueUp();
}

void ChangeClothesState::QueueUp() {
    _prisoner->Interactor().SetDialogueData(_dialogueData);
    ShowNeed();
    // QueueUp runs again after a fight. If the subscription still stands, repeating it has no
    // effect.
    _subscriptions.ObserveGifts(*_prisoner, this);
    JoinQueue(_cellsRoomController.ChangeClothesQueueController());
}

void ChangeClothesState::OnExit() {
    QueueingTaskState::OnExit();
    // He may exit while still in line, when the wardrobe belongs to somebody else and must stay
    // assigned.
    if (_wardrobeObject.AssignedPrisoner() == _prisoner) _wardrobeObject.Clear();
    StopAsking();
    HideNeed();
}

// A rehabilitation that is waiting for the fight to end has taken his need already, and that is no fault.
void ChangeClothesState::OnContinueAfterCombat() {
    QueueUp();
}

void ChangeClothesState::OnRehabTerminate() {
    // A non-empty list means that he is still without some garments he took off.
    if (!_suitsToChange.empty()) _prisoner->SuitComponent().RestoreSuits();
}

void ChangeClothesState::OnTurnCame() {
    // The turn can come while the previous prisoner is still at the wardrobe, because that one
    // leaves the queue before he asks. This method is then its own handler for the busy event and
    // tests again at each change.
    if (_wardrobeObject.IsBusy()) {
        return _subscriptions.Listen(_wardrobeObject, _wardrobeObject.OnBusyStateChanged,
                                     {this, &ChangeClothesState::OnTurnCame});
    }
    // Dropped before Assign, so that later changes of the busy state no longer lead back here.
    _subscriptions.Drop(&_wardrobeObject);
    _wardrobeObject.Assign(*_prisoner);
    WalkTo(_wardrobeObject.PrisonerTransform().Position(), Then(&ChangeClothesState::AskForClothes));
}

void ChangeClothesState::AskForClothes() {
    // He holds the queue up until he has arrived. When he asks for a second garment he has left it
    // already, and the call does nothing.
    LeaveQueue();
    StandIdle();
    AlignWith(_wardrobeObject.PrisonerTransform());
    AskFor(ExpectedObject::Clothes, _dialogueData);
    HideNeed();
    // Drawn only when nothing is outstanding. On a second request, or after a fight, he goes on
    // asking for what he still lacks.
    if (_suitsToChange.empty()) ChooseGarments();
    Report<PrisonerWaitingClothesChangedEvent>(_suitsToChange);
}

void ChangeClothesState::ChooseGarments() {
    _prisoner->Effects().SetSmellEffectActive(false);
    const std::vector available{BodyPartType::Body, BodyPartType::Pants, BodyPartType::Shoes};
    // The upper bound is exclusive, so one or two different parts are drawn, for instance Pants
    // and Shoes.
    _suitsToChange = EnumerableExtensions::RandomUniqueObjects(available, Random::Range(1, 3));
    for (const BodyPartType part : _suitsToChange) _prisoner->SuitComponent().SetSuitsTypeNacked(part);
}

void ChangeClothesState::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject& object) {
    const auto* clothes = dynamic_cast<Clothes*>(&object);
    if (!clothes) return;
    CollectHeldObject();
    _prisoner->SuitComponent().SetSuit(clothes->bodyPartType, clothes->AnaliticsID);
    // Having asked for Body and Shoes and received Shoes, he reports Body alone. The report goes
    // out only if the list has changed.
    if (RemoveFirst(_suitsToChange, clothes->bodyPartType)) Report<PrisonerWaitingClothesChangedEvent>(_suitsToChange);
    if (_suitsToChange.empty()) {
        StopAsking();
        _prisoner->Effects().PlayClothesChangedEffect();
    }
    Thank(_prisoner->Node(), Then(&ChangeClothesState::OnThanked));
}

void ChangeClothesState::OnThanked() {
    // The list is tested after the thanks, so two garments mean two rounds of asking and thanking.
    if (!_suitsToChange.empty()) return AskForClothes();
    _prisoner->SaveSuit();
    // Reported while the wardrobe is still assigned to him, because ChangeClothesStep::Forget
    // compares him with the assigned prisoner and OnExit clears that assignment.
    Report<PrisonerCompletedReceivingClothesEvent>();
    CompleteNeed();
}
