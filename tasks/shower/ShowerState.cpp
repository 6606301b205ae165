/*
 * Leads a prisoner through the shower: queue, undressing, towel, shampoo, cabin, clothes shelf and
 * out. An inner state does the washing, while the outer one owns the cabin, the queue place and
 * the clothes. Flags for undressed, towel and shampoo outlive an interruption, so after a fight he
 * picks up with what he still lacks. Clothes are given back on the way out or on rehab, not in
 * OnExit, so a fight leaves him undressed until then.
 */
#include "tasks/shower/ShowerState.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "platform/core/Make.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "tasks/model/LeftRoomState.h"
#include "tasks/model/PrisonerTaskState.h"
#include "world/furniture/ShowerCabin.h"
#include "world/furniture/ShowerClothesShelf.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/ShowerRoomController.h"

namespace {

/// Seconds between two looks for a free cabin.
constexpr float CabinRetryDelay = 0.5f;

/// He washes in his cabin.
class ShoweringState final : public PrisonerTaskState, public IRehabTerminable {
public:
    ShoweringState(Prisoner& prisoner, ShowerCabin& showerCabin, ShampooType shampooType, Callback<> onCompleted)
        : PrisonerTaskState(prisoner, std::move(onCompleted)), _showerCabin(showerCabin), _shampooType(shampooType) {}

    void OnEnter() override {
        AlignWith(_showerCabin.Node());
        CollectHeldObject();
        SetCensored(true);
        // Off for the wash only; OnExit puts it back on for the walk to the clothes shelf.
        _prisoner->SuitComponent().SetTowelActive(false);
        // The end of the animation completes the state, so there is no separate timer for the
        // wash.
        Play(Trigger::Showering, _onCompleted);
        _showerCabin.Init(_shampooType);
        _showerCabin.SetEffectActive(true);
    }

    void OnExit() override {
        _showerCabin.SetEffectActive(false);
        SetCensored(false);
        // After rehab he is dressed already, and the towel would end up over his restored suit.
        if (!_isRehabTerminated) _prisoner->SuitComponent().SetTowelActive(true);
    }

    void OnRehabTerminate() override { _isRehabTerminated = true; }

private:
    ShowerCabin& _showerCabin;
    ShampooType _shampooType;
    bool _isRehabTerminated = false;
};

} // namespace

ShowerState::ShowerState(Prisoner& prisoner, ShowerRoomController& showerRoom, ShowerClothesShelf& clothesShelf,
                         IStateEventsHandler& eventsHandler, Callback<> onCompleted)
    : QueueingTaskState(prisoner, eventsHandler, std::move(onCompleted)),
      _showerRoom(showerRoom),
      _clothesShelf(clothesShelf) {}

void ShowerState::OnEnter() {
    ShowNeed();
    _subscriptions.ObserveGifts(*_prisoner, this);
    JoinQueue(_showerRoom.QueueController());
}

// Frees the queue place and the cabin for others, but leaves the clothes alone, as he may come
// back to finish.
void ShowerState::OnExit() {
    QueueingTaskState::OnExit();
    StopAsking();
    HideNeed();
    DropHeldObject();
    ReleaseCabin();
}

void ShowerState::OnContinueAfterCombat() {
    // With the shampoo received he counts as served and would not be brought another, so he skips
    // the wash. Otherwise he queues again.
    _isShampooReceived ? DressAndLeave() : OnEnter();
}

void ShowerState::OnRehabTerminate() {
    // The inner state must hear of it before it exits, or its OnExit would put the towel back on
    // after RestoreClothes has removed it.
    if (auto* inner = dynamic_cast<IRehabTerminable*>(CurrentState().get())) inner->OnRehabTerminate();
    RestoreClothes();
}

void ShowerState::OnTurnCame() {
    WalkTo(_showerRoom.PrisonerTransform().Position(), Then(&ShowerState::AskForEquipment));
}

void ShowerState::AskForEquipment() {
    HideNeed();
    SnapTo(_showerRoom.PrisonerTransform());
    // True on a second turn after a fight: his clothes are on the shelf already and must not be
    // put there twice.
    if (!std::exchange(_isUndressed, true)) {
        _prisoner->SuitComponent().SetInShower();
        SetCensored(true);
        _clothesShelf.ToggleRandomObject(true);
    }
    // A towel received before a fight still counts, so he does not ask for another.
    AskFor(_isTowelReceived ? ExpectedObject::Shampoo : ExpectedObject::Towel);
}

void ShowerState::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject& object) {
    if (dynamic_cast<Towel*>(&object)) {
        _isTowelReceived = true;
        CollectHeldObject();
        _prisoner->SuitComponent().SetTowelActive(true);
        // The towel covers him from here until he steps into the cabin.
        SetCensored(false);
        // Asks for the next item before reporting the towel, so whoever reacts to the event finds
        // him already waiting for shampoo.
        AskFor(ExpectedObject::Shampoo);
        Report<PrisonerReceivedTowelEvent>();
    } else if (const auto* shampoo = dynamic_cast<Shampoo*>(&object)) {
        // Kept for the cabin, which needs the type only when the washing starts.
        _shampooType = shampoo->shampooType;
        _isShampooReceived = true;
        StopAsking();
        Report<PrisonerReceivedShampooEvent>();
        WalkToFreeCabin();
    }
}

void ShowerState::WalkToFreeCabin() {
    _showerCabin = _showerRoom.GetFreeShowerCabin();
    // Looks again every half second, at 0.5, 1.0, 1.5 and so on, until a cabin is free. Meanwhile
    // he keeps his place, so the next prisoner is not called.
    if (!_showerCabin) return StartCountdown(CabinRetryDelay, Then(&ShowerState::WalkToFreeCabin));
    LeaveQueue();
    WalkTo(_showerCabin->Node().Position(),
           {this, [this] {
                ChangeState(Make<ShoweringState>(*_prisoner, *_showerCabin, _shampooType,
                                                 Then(&ShowerState::OnWashingComplete)));
            }});
}

void ShowerState::OnWashingComplete() {
    // Freed before he walks off, so the next prisoner need not wait until he is dressed.
    ReleaseCabin();
    WalkTo(_clothesShelf.PrisonerTransform().Position(), {this, [this] {
                                                              SnapTo(_clothesShelf.PrisonerTransform());
                                                              DressAndLeave();
                                                          }});
}

void ShowerState::DressAndLeave() {
    // Must come before he leaves the room. After a fight this is the only place where he gets his
    // clothes back, as he skips the shelf.
    RestoreClothes();
    ChangeState(
        Make<LeftRoomState>(*_prisoner, *_showerRoom.ToCellsArea().targetRoom, Then(&ShowerState::CompleteNeed)));
}

void ShowerState::RestoreClothes() {
    // Runs once for each undressing, so it can follow a rehab or come before he has undressed
    // without touching the shelf.
    if (!std::exchange(_isUndressed, false)) return;
    SetCensored(false);
    _clothesShelf.ToggleRandomObject(false);
    _prisoner->SuitComponent().SetTowelActive(false);
    _prisoner->SuitComponent().RestoreSuits();
}

void ShowerState::ReleaseCabin() {
    // The pointer is cleared as it is handed over, so a cabin is released once. With no cabin
    // held, null is passed on, and ReleaseShowerCabin has to accept it.
    _showerRoom.ReleaseShowerCabin(std::exchange(_showerCabin, nullptr));
}
