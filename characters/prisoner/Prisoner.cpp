/*
 * Ties a prisoner's record, cell and body parts together and turns his needs into behaviour.
 * `Init` stores what he is given and sets up the parts, and `Cleanup` undoes his ties to the cell.
 * `SetAvailableNeeds` and `RefreshCellBasedNeeds` keep the list of needs he may get and report it;
 * a need chosen for him comes back through `SetCurrentNeed`, and `StartServing` makes it a regular
 * action or a wish for an object. Once he may be released, `SetCurrentNeed` lets no other need
 * through than the release or the waiting for it.
 */
#include "characters/prisoner/Prisoner.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/EyesController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/states/IdleState.h"
#include "characters/states/MovingState.h"
#include "characters/states/WishCompletedState.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "foundation/config/ReplicaConfig.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "world/cells/Cell.h"
#include "world/cells/CellNeedsBlocker.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/rooms/MediaRoomController.h"

namespace {

// The needs that he serves by a regular action. None means that the need is either a wish, found
// in `WishFor`, or starts no behaviour at all, as with `WaitingForRelease`.
std::optional<PrisonerRegularAction> ActionFor(NeedsTypes need) {
    using Action = PrisonerRegularAction;
    switch (need) {
        case NeedsTypes::CleanUp: return Action::CleanCell;
        case NeedsTypes::Clothes: return Action::ChangeClothes;
        case NeedsTypes::Toilet: return Action::WantsToToilet;
        case NeedsTypes::TransitFromCellToYard: return Action::TransitFromCellToYard;
        case NeedsTypes::TransitFromYardToCell: return Action::TransitFromYardToCell;
        case NeedsTypes::TransitFormKitchenToYard: return Action::TransitFormKitchenToYard;
        case NeedsTypes::TransitFromWorkshopToYard: return Action::TransitFormWorkshopToYard;
        case NeedsTypes::StomachHealUp: return Action::StomachHealUp;
        case NeedsTypes::HeadHealUp: return Action::HeadHealUp;
        case NeedsTypes::Eat: return Action::Eat;
        case NeedsTypes::Release: return Action::Release;
        // Has no action of its own: he just stays in his context.
        case NeedsTypes::WantSendParcel: return Action::ChillingInContext;
        case NeedsTypes::Rest: return Action::Sleeping;
        case NeedsTypes::ToiletPee: return Action::Pee;
        case NeedsTypes::Shave: return Action::Shave;
        case NeedsTypes::Shower: return Action::Shower;
        case NeedsTypes::Game: return Action::Game;
        case NeedsTypes::Film: return Action::Film;
        default: return std::nullopt;
    }
}

// The needs for which he must be brought an object. No need stands in both tables, so the order in
// which `StartServing` tries them does not matter. The wish points at a line inside `lines`, which
// therefore has to outlive it.
std::optional<ActionTaskData> WishFor(NeedsTypes need, const ReplicaConfig& lines) {
    using Wish = ActionTaskData;
    using Type = ActionTaskType;
    switch (need) {
        case NeedsTypes::Book: return Wish{Type::Read, ExpectedObject::Book, &lines.bookReplica};
        case NeedsTypes::Guitar: return Wish{Type::PlayGuitar, ExpectedObject::Guitar, &lines.guitarReplica};
        case NeedsTypes::Barbells: return Wish{Type::Barbells, ExpectedObject::Bandages, &lines.barbellsReplica};
        case NeedsTypes::PunchingBag: return Wish{Type::Boxing, ExpectedObject::Gloves, &lines.punchingBagReplica};
        case NeedsTypes::Bars:
            return Wish{Type::HorizontalBars, ExpectedObject::Bandages, &lines.horizontalBarsReplica};
        case NeedsTypes::BasketBall:
            return Wish{Type::Basketball, ExpectedObject::BasketBall, &lines.basketballReplica};
        // This wish, the phone call and the darts come without a line to say.
        case NeedsTypes::WaitingParcel: return Wish{Type::Parcel, ExpectedObject::Parcel};
        case NeedsTypes::CallOnPhone: return Wish{Type::CallOnPhone, ExpectedObject::TelephoneCard};
        case NeedsTypes::Darts: return Wish{Type::Darts, ExpectedObject::DartBox};
        default: return std::nullopt;
    }
}

} // namespace

void Prisoner::Init(const PrisonerConfig& config, DataProvider& dataProvider,
                    std::shared_ptr<GameDatas::PrisonerData> data, ::Cell& cell, int indexInCell,
                    PrisonerIdleStateContext* idleStateContext, PrisonerBehaviorsFactory& behaviorsFactory,
                    DialogueController& dialogueController, FactoryController& factoryController,
                    IRehabilitationSource& rehabilitationController, SceneObject& camera) {
    _config = &config;
    _data = std::move(data);
    // Read from the member, because `data` has just been moved from.
    _id = _data->id;
    _dataProvider = &dataProvider;
    _cell = cell;
    _indexInCell = indexInCell;
    // The context is handed this prisoner here, so his id, record and cell are set before it.
    SetIdleStateContext(idleStateContext);

    agent->speed = config.movingSpeed;
    agent->updateRotation = false;
    // `Name` reads the record, which must be in place by now.
    Node().SetName("Prisoner -- " + Name().Resolve());

    interactor->Init(dataProvider, dialogueController, factoryController, camera);
    skinChanger->SetSkin(_data->skin);
    suitComponent->Init(_data->skin);
    // Puts on the suit that the data provider holds under his id.
    suitComponent->SetSuits(dataProvider.GetPrisonerSuit(_id));
    behaviorController->Init(behaviorsFactory, dialogueController, rehabilitationController);
    eyesController->Init();
    // `Cleanup` takes this subscription off again; the two have to stay in step.
    cell.NeedsBlocker().OnAvailabilityChanged += {this, &Prisoner::RefreshCellBasedNeeds};
}

void Prisoner::Cleanup() {
    // Relies on the cell given in `Init`, so it must not run without it.
    _cell->RemovePrisoner(*this);
    _cell->NeedsBlocker().OnAvailabilityChanged -= {this, &Prisoner::RefreshCellBasedNeeds};
}

LocalizedString Prisoner::Name() const {
    return _data->name;
}

int Prisoner::RehabilitationPoints() const {
    return _data->rehabilitation;
}

void Prisoner::SetIdleStateContext(PrisonerIdleStateContext* context) {
    // Setting the same context again must not make him leave and enter it.
    if (context == _idleStateContext) return;
    // He leaves the old context while `_idleStateContext` still names it, and enters the new one
    // once the member names that. Null takes him out and puts him nowhere.
    if (_idleStateContext) _idleStateContext->RemovePrisoner(*this);
    _idleStateContext = context;
    if (context) context->AddPrisoner(*this);
}

IFightLocation* Prisoner::Location() const {
    // The context he idles in is also the place where he fights; null when he has none.
    return _idleStateContext;
}

void Prisoner::SetMediaRoom(MediaRoomController* mediaRoom) {
    _mediaRoom = mediaRoom;
}

// None clears the need and gives back a reserved seat. Once he can be released, none is replaced
// as well: clearing his need then leaves him with `WaitingForRelease`, not free.
void Prisoner::SetCurrentNeed(std::optional<PrisonerNeed> need) {
    // Whatever he was about when he was told that he may go, he keeps waiting for it once that is over: the release
    // waits for him, and nothing else would show him.
    if (interactor->CanBeReleased() && need != PrisonerNeed(NeedsTypes::Release))
        need = PrisonerNeed(NeedsTypes::WaitingForRelease);
    // Stored before serving starts, because `StartServing` may take it back.
    _currentNeed = need;
    if (need) return StartServing(need->needType);
    // Without a seat there is nothing to cancel, so a seat already cleared through
    // `SetReservedMediaSeat` is not given back here.
    if (_reservedMediaSeat && _mediaRoom) _mediaRoom->CancelReservation(_reservedMediaSeat);
    _reservedMediaSeat = nullptr;
}

// Tries a regular action first, then a wish. A need in neither table stays the current one but
// leaves his behaviour as it was.
void Prisoner::StartServing(NeedsTypes need) {
    if ((need == NeedsTypes::Game || need == NeedsTypes::Film) && !TryReserveMediaSeat()) {
        // With no free seat only the need is dropped: the behaviour goes on, and his available
        // needs are not reported again.
        _currentNeed.reset();
    } else if (const auto action = ActionFor(need)) {
        behaviorController->SetRegularBehavior(*action);
    } else if (const auto wish = WishFor(need, interactor->ReplicaConfig())) {
        behaviorController->SetActionTaskData(wish);
    }
}

bool Prisoner::TryReserveMediaSeat() {
    // Without a media room he may go ahead, just with no seat reserved.
    if (!_mediaRoom) return true;
    // When no seat is free this also clears the member.
    _reservedMediaSeat = _mediaRoom->ReserveSeat();
    return _reservedMediaSeat != nullptr;
}

// One cell based need in the list stands for all that the cell has available. If `Toilet` and
// `Rest` are cell based and only `Rest` is available, a list of `Toilet` and `Shower` becomes
// `Shower` and `Rest`.
void Prisoner::SetAvailableNeeds(const std::optional<std::vector<NeedsTypes>>& needs) {
    _availableNeeds.clear();
    // Cleared before the early return, so that with no list a change in the cell does not fill it
    // again.
    _useCellBasedNeeds = false;
    if (!needs) return;

    const CellNeedsBlocker& blocker = _cell->NeedsBlocker();
    for (NeedsTypes need : *needs) {
        if (blocker.IsCellBasedNeed(need)) {
            _useCellBasedNeeds = true;
        } else {
            _availableNeeds.push_back(need);
        }
    }
    if (_useCellBasedNeeds) {
        for (NeedsTypes need : blocker.AvailableNeeds()) {
            // Keeps a need from being listed twice.
            if (!Contains(_availableNeeds, need)) _availableNeeds.push_back(need);
        }
    }
    // Reported even when the list came out the same or empty.
    OnAvailableNeedsChanged(*this, _availableNeeds);
}

// Brings the list in line with the cell after its availability changed.
void Prisoner::RefreshCellBasedNeeds() {
    if (!_useCellBasedNeeds) return;
    const CellNeedsBlocker& blocker = _cell->NeedsBlocker();
    bool hasChanged = false;
    // Only cell based needs are walked, so the others keep their place in the list.
    for (NeedsTypes need : blocker.CellBasedNeeds()) {
        const bool isAvailable = Contains(blocker.AvailableNeeds(), need);
        // Available and listed, or neither: nothing to do. A blocked `Toilet` that is still listed
        // differs and is removed below.
        if (isAvailable == Contains(_availableNeeds, need)) continue;
        hasChanged = true;
        if (isAvailable) {
            _availableNeeds.push_back(need);
        } else {
            RemoveFirst(_availableNeeds, need);
        }
    }
    // While he serves a need the list is updated silently; only a prisoner without one is
    // reported.
    if (hasChanged && !_currentNeed) OnAvailableNeedsChanged(*this, _availableNeeds);
}

std::vector<NeedsTypes> Prisoner::GetCurrentRoomAvailableNeeds() const {
    const PrisonRoom* room = movementTracker->CurrentRoom();
    // Outside any room there are no needs to offer.
    return room ? room->GetNeeds() : std::vector<NeedsTypes>();
}

bool Prisoner::IsAccepted() const {
    return _data->isAccepted;
}

void Prisoner::SetAsWaitingForAccept() {
    // Starts the behaviour directly, without a current need.
    behaviorController->SetRegularBehavior(PrisonerRegularAction::AcceptToPrison);
}

// The event comes last, so that its listeners find him accepted in the record and his suit saved.
// The target room plays no part.
void Prisoner::SetAsAccepted(IRoom*) {
    _data->isAccepted = true;
    _dataProvider->OnPrisonerAccepted(_id);
    SaveSuit();
    OnAccepted(*this);
}

void Prisoner::SetAsWaitingForRelease() {
    // No table has this need, so it starts no behaviour; he goes on with what he was doing, and
    // the event below tells the state he is in.
    SetCurrentNeed(PrisonerNeed(NeedsTypes::WaitingForRelease));
    interactor->SetCanBeReleased(true);
    OnWaitingForRelease();
}

void Prisoner::SetToWork() {
    // Raised before the work starts. The current need is not cleared here.
    OnSuspendedFromNeeds(*this);
    behaviorController->SetRegularBehavior(PrisonerRegularAction::Work);
}

void Prisoner::SaveSuit() {
    // On his way out he can still be handed a hat, although the save has dropped him.
    if (_dataProvider->GetPrisonerData(_id)) _dataProvider->UpdatePrisonerSuit(_id, suitComponent->Suit());
}

void Prisoner::SetColliderAsTrigger(bool isTrigger) {
    capsuleCollider->isTrigger = isTrigger;
}

// This and the methods below build a state for the caller; none of them hands it to the behaviour
// controller.
std::shared_ptr<IdleState> Prisoner::CreateIdleState(bool isBusy, StateType location) {
    return Make<IdleState>(*this, isBusy, location);
}

std::shared_ptr<MovingState> Prisoner::CreateMovingState(Vec3 target, Callback<> onArrived,
                                                         PrisonerAnimatorTrigger movingTrigger,
                                                         PrisonerAnimatorTrigger idleTrigger) {
    return Make<MovingState>(*this, target, std::move(onArrived), movingTrigger, idleTrigger, false);
}

std::shared_ptr<WaitingState> Prisoner::CreateWaitState(float delay, Callback<> onComplete) {
    return Make<WaitingState>(*this, delay, std::move(onComplete));
}

std::shared_ptr<WishCompletedState> Prisoner::CreateWishCompleted(SceneObject& lookingTarget, Callback<> onCompleted,
                                                                  PickableObject* received) {
    // The location is taken from his status at the moment the state is created.
    return Make<WishCompletedState>(*this, behaviorController->GetCurrentStatus().location, lookingTarget,
                                    std::move(onCompleted), received);
}
