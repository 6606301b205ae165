/*
 * Keeps a prisoner occupied in the yard until something better comes up. ChooseActivity picks
 * chatting, sitting or standing at random, and each of these calls it again when it ends, so the
 * loop runs until the state exits, he starts observing or he gets the object he wished for.
 * Alongside the loop he is offered for fights and shows his need or wish through the interactor.
 * _seat and _holdsPoint record the place he occupies, which ReleasePlace must free before he takes
 * another.
 */
#include "characters/yard/PrisonerChillingState.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/behavior/PrisonerBehaviorsFactory.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "characters/interaction/PrisonerTargetObserver.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/ObservingState.h"
#include "characters/yard/BenchSitingState.h"
#include "characters/yard/PartyState.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/interaction/PrisonerInteractionData.h"
#include "needs/fights/FightUnitHandler.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/StandingPoint.h"

/// These seats are left to those who come to read or to play the guitar.
constexpr int MinFreeSeatsCount = 3;

PrisonerChillingState::PrisonerChillingState(Prisoner& prisoner, IFightUnitHandler* fightUnitHandler,
                                             PlayerObjectsInteractor& playerObjectsInteractor,
                                             PrisonerBehaviorsFactory& factory, Callback<> onCompleted)
    : PrisonerState(prisoner, false, StateType::OnWalk),
      _context(prisoner.IdleStateContext()),
      _fightUnitHandler(fightUnitHandler),
      _playerObjectsInteractor(playerObjectsInteractor),
      _factory(factory),
      _onCompleted(std::move(onCompleted)),
      _prisonerTargetObserver(Make<PrisonerTargetObserver>(prisoner, playerObjectsInteractor,
                                                           Then(&PrisonerChillingState::OnObservingStatusChanged))) {}

void PrisonerChillingState::OnEnter() {
    // Set before anything is registered, because PrisonerRecievedObject and OnWishChanged ignore
    // calls while it is false.
    _isRunning = true;
    ChooseActivity();
    _prisoner->Interactor().AddObjectsObserver(this);
    _prisonerTargetObserver->SetActive(true);

    // Either offer can be taken up at once, which exits this state.
    _isOfferedForFights = _fightUnitHandler != nullptr;
    // The flag is already set at this point, so an exit from within this call also withdraws him.
    if (_isOfferedForFights) _fightUnitHandler->AddCombatUnit(_prisoner);
    if (_isRunning) AnnounceNeeds();
    if (!_isRunning) return;
    // He may be told that he can go while he strolls here, long after he came.
    _prisoner->OnWaitingForRelease += Then(&PrisonerChillingState::AnnounceNeeds);

    PrisonerBehaviorController& behavior = _prisoner->BehaviorController();
    // A wish that exists already is shown at once; otherwise he waits for the first one.
    // Subscribing in both cases would handle a wish twice.
    if (behavior.CurrentTaskData()) {
        SetTaskData(*behavior.CurrentTaskData());
    } else {
        behavior.OnActionTaskDataChanged += Then(&PrisonerChillingState::OnWishChanged);
    }
}

// It may run while OnEnter is still under way, so it can't assume that every registration was
// made; the flags and the observer check below allow for that.
void PrisonerChillingState::OnExit() {
    _isRunning = false;
    WithdrawFromFights();
    HideRequest();
    ReleasePlace();
    _prisonerTargetObserver->SetActive(false);
    StopAll();
    if (_prisoner->Interactor().HasObjectsObserver(this)) _prisoner->Interactor().RemoveObjectsObserver(this);
    _prisoner->BehaviorController().OnActionTaskDataChanged -= Then(&PrisonerChillingState::OnWishChanged);
    _prisoner->OnWaitingForRelease -= Then(&PrisonerChillingState::AnnounceNeeds);
}

// The object itself is not examined here: the current wish alone decides which task follows.
void PrisonerChillingState::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject&) {
    PrisonerBehaviorController& behavior = _prisoner->BehaviorController();
    const std::optional<ActionTaskData> wish = behavior.CurrentTaskData();
    if (!wish || !_isRunning) return;

    // The request, the observing and the fight offer all end before the task begins, so that none
    // of them can interrupt it.
    HideRequest();
    _isBusy = true;
    _prisonerTargetObserver->SetActive(false);
    WithdrawFromFights();
    ChangeState(_factory.CreatePerformTaskActionState(*_prisoner, wish->type, _onCompleted));
    // Cleared after its type has been used. OnWishChanged ignores a null wish, so this can't start
    // a new request.
    behavior.SetActionTaskData(std::nullopt);
}

void PrisonerChillingState::AnnounceNeeds() {
    // Without a need he is only given those that his room offers; the rest applies to a need he
    // already has.
    if (!_prisoner->CurrentNeed()) return _prisoner->SetAvailableNeeds(_prisoner->GetCurrentRoomAvailableNeeds());

    const bool hasParcel = _prisoner->HasNeed(NeedsTypes::WantSendParcel);
    if (hasParcel || _prisoner->HasNeed(NeedsTypes::WaitingForRelease)) {
        _prisoner->Interactor().SetInteractionData(PrisonerInteractionData::DataForRequiredAction(nullptr));
    }
    // Only the parcel gets its icon set here; a prisoner who waits for release gets the
    // interaction alone.
    if (hasParcel) _prisoner->Interactor().NeedView().SetNeedType(NeedsTypes::WantSendParcel);
}

void PrisonerChillingState::OnWishChanged(const ActionTaskData* wish) {
    if (!wish || !_isRunning) return;
    // One wish is enough for this state, so he stops listening before he shows it.
    _prisoner->BehaviorController().OnActionTaskDataChanged -= Then(&PrisonerChillingState::OnWishChanged);
    SetTaskData(*wish);
}

void PrisonerChillingState::SetTaskData(const ActionTaskData& wish) {
    PrisonerInteractor& interactor = _prisoner->Interactor();
    interactor.SetInteractionData(
        PrisonerInteractionData::DataForExpectedObject(wish.dialogueData, wish.expectedObject));
    const std::optional<PrisonerNeed> need = _prisoner->CurrentNeed();
    // The pointer is null when he has no need. That case is reported, and the icon is then left as
    // it was while the interaction data above stays set.
    CrashAnalytics::SendCrashEventIfValueIsNull(need ? &*need : nullptr, "PrisonerChillingState", "SetTaskData",
                                                "_prisoner.CurrentNeed");
    if (need) interactor.NeedView().SetNeedType(need->needType);
}

void PrisonerChillingState::HideRequest() {
    _prisoner->Interactor().ResetInteractionData();
    _prisoner->Interactor().NeedView().SetVisible(false);
}

void PrisonerChillingState::WithdrawFromFights() {
    // The flag is set only when there is a handler, so the pointer needs no check, and clearing it
    // makes a second withdrawal do nothing.
    if (std::exchange(_isOfferedForFights, false)) _fightUnitHandler->RemoveCombatUnit(_prisoner);
}

void PrisonerChillingState::OnObservingStatusChanged(bool shouldObserve) {
    // After observing he makes a new choice and does not resume what he was doing before.
    if (!shouldObserve) return ChooseActivity();
    ReleasePlace();
    ChangeState(Make<ObservingState>(*_prisoner, _playerObjectsInteractor.Node()));
}

void PrisonerChillingState::ChooseActivity() {
    // Done before the choice, so that the seat or point he has just used counts as free again.
    ReleasePlace();

    std::vector<void (PrisonerChillingState::*)()> activities;
    if (_context && _context->CommunicationParty()) activities.push_back(&PrisonerChillingState::GoChat);
    // With four seats free he may take one and leave three; with exactly three, sitting is not
    // among the choices.
    if (_context && _context->FreeSeatsCount() > MinFreeSeatsCount) activities.push_back(&PrisonerChillingState::GoSit);
    if (_context && _context->IncludeIdleStanding()) activities.push_back(&PrisonerChillingState::GoStand);
    // Also the way out for a prisoner without a context, for whom none of the three is ever added.
    if (activities.empty()) return StandAWhile();
    std::invoke(EnumerableExtensions::RandomObject(activities), this);
}

void PrisonerChillingState::GoChat() {
    ChangeState(
        Make<PartyState>(*_prisoner, *_context->CommunicationParty(), Then(&PrisonerChillingState::ChooseActivity)));
}

void PrisonerChillingState::GoSit() {
    _seat = _context->GetClothesSeat(_prisoner->Node().Position(), _prisoner->Config().movingDistance);
    // Claimed before he sets off, so that it is not counted as free while he walks there.
    _context->SetSeatFree(_seat, false);
    WalkTo(_seat->Position(), Then(&PrisonerChillingState::SitDown));
}

void PrisonerChillingState::SitDown() {
    const PrisonerConfig& config = _prisoner->Config();
    // Drawn on arrival, so the walk does not shorten his rest.
    const float seconds = Random::Range(config.minSitingOnBenchTime, config.maxSitingOnBenchTime);
    ChangeState(Make<BenchSitingState>(*_prisoner, *_seat, seconds, Then(&PrisonerChillingState::ChooseActivity)));
}

void PrisonerChillingState::GoStand() {
    StandingPoint* point =
        _context->GetFreePoint(_prisoner->Node().Position(), _prisoner->Config().movingDistance, _currentPoint);
    // With no free point he idles where he is.
    if (!point) return StandAWhile();
    // The pointer is kept after the point is released, since the next search takes it as an
    // argument. Whether he still occupies it is told by _holdsPoint alone.
    _currentPoint = point;
    _holdsPoint = true;
    point->SetBusy(true);
    WalkTo(point->Node().Position(), Then(&PrisonerChillingState::StandAWhile));
}

void PrisonerChillingState::StandAWhile() {
    const PrisonerConfig& config = _prisoner->Config();
    // Serves both as the end of a walk to a standing point and as the fallback, and leads back to
    // a new choice either way.
    IdleFor(Random::Range(config.minIdleTime, config.maxIdleTime), Then(&PrisonerChillingState::ChooseActivity));
}

void PrisonerChillingState::ReleasePlace() {
    // Each mark is cleared as it is read, so repeated calls free a place only once. A seat is set
    // only by GoSit, which is chosen only when there is a context, so _context is not null here.
    if (SceneObject* seat = std::exchange(_seat, nullptr)) _context->SetSeatFree(seat, true);
    if (std::exchange(_holdsPoint, false)) _currentPoint->SetBusy(false);
}
