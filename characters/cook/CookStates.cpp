/*
 * Carries out the cook's errands, which follow one pattern: walk to a place, stand idle there
 * facing as the place does, then do the work. Derived errands supply only the work and report
 * through their callback. Objects change hands on animation events, and the shared active flag
 * makes events that come after leaving harmless. Collecting food repeats one animation per portion
 * until the order's total is reached.
 */
#include "characters/cook/CookStates.h"

#include "characters/cook/CookController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/config/production/FoodsConfig.h"
#include "foundation/data/records/FoodData.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/logging/DTDebug.h"
#include "foundation/patterns/GameObjectPool.h"
#include "foundation/tracking/MovementTracker.h"
#include "player/objects/Food.h"
#include "player/objects/Tray.h"
#include "world/collection/PoolableCollectableObject.h"
#include "world/kitchen/TraysController.h"

void LogCook(std::string_view message) {
    DTDebug::Log(message, DTLogLayers::Cook);
}

CookMovingState::CookMovingState(CookController& cook, CookAnimatorTrigger moveTrigger, Vec3 targetPos,
                                 Callback<> onComplete)
    : StaffMovingState(cook.Agent(), targetPos, std::move(onComplete)),
      _animator(cook.Animator()),
      _moveTrigger(moveTrigger) {}

void CookMovingState::OnEnter() {
    LogCook("Moving started");
    StaffMovingState::OnEnter();
}

void CookMovingState::PlayWalk() {
    _animator.SetTrigger(_moveTrigger);
}

void CookMovingState::Arrive() {
    LogCook("Moving completed");
    StaffMovingState::Arrive();
}

void CookIdleState::OnEnter() {
    _cook.Animator().SetTrigger(CookAnimatorTrigger::Idle);
}

void CookErrand::OnEnter() {
    // Raised before the walk begins, since the work's animation callbacks check it.
    _isActive = true;
    ChangeState(Make<CookMovingState>(_cook, _walk, _place.Position(), Then(&CookErrand::OnArrived)));
}

void CookErrand::OnExit() {
    // Lowered before stopping, so that callbacks arriving during or after the stop are ignored.
    _isActive = false;
    StopAll();
}

void CookErrand::OnArrived() {
    // Replaces the walk before the work starts its own animation. An errand without one, such as
    // chilling, simply stays in this idle.
    ChangeState(Make<CookIdleState>(_cook));
    _cook.Node().SetRotation(_place.Rotation());
    Work();
}

void CookChillingState::OnEnter() {
    LogCook("Enter to chilling");
    CookErrand::OnEnter();
}

void CookChillingState::OnExit() {
    CookErrand::OnExit();
    LogCook("Exit from chilling");
}

void CookChillingState::Work() {
    LogCook("Moving complete, start chilling");
}

CookGetTrayState::CookGetTrayState(CookController& cook, TraysController& traysController, Callback<Tray&> onComplete)
    : CookErrand(cook, traysController.CookTransform(), CookAnimatorTrigger::Moving),
      _traysController(traysController),
      _onComplete(std::move(onComplete)) {}

void CookGetTrayState::Work() {
    if (Tray* tray = _traysController.GetTray()) _onComplete(*tray);
}

CookGetFoodState::CookGetFoodState(CookController& cook, SceneObject& place, Tray& tray, GameObjectPool& pool,
                                   Callback<> onComplete)
    : CookErrand(cook, place, CookAnimatorTrigger::MovingWithTray),
      _tray(tray),
      _pool(pool),
      _onComplete(std::move(onComplete)) {
    // The tray must already carry the order's data. Entries with a totalCount of 2 and 1 give two
    // types and a target of 3.
    for (const auto& entry : tray.CurrentFoodsData()) {
        _foodTypes.push_back(entry->foodType);
        _targetFoodCount += entry->totalCount;
    }
}

void CookGetFoodState::OnExit() {
    // Leaving between picking up and putting down would otherwise keep the portion in his hand, so
    // it is thrown downwards.
    if (Food* food = std::exchange(_pickedFood, nullptr)) food->Throw(-Math::Up);
    CookErrand::OnExit();
}

void CookGetFoodState::Work() {
    for (FoodType type : _foodTypes) {
        // Takes the first type that the tray still accepts, so the order's entries are filled in
        // turn: for counts of 2 and 1, the first type twice, then the second.
        if (!_tray->CanPutObjectByType(type)) continue;
        _currentFoodType = type;
        // One run of the animation handles one portion: its events pick the food up and put it
        // down, and its completion counts it.
        return _cook.Animator().SetTrigger(CookAnimatorTrigger::PutFood, Then(&CookGetFoodState::OnFoodPut), {},
                                           Then(&CookGetFoodState::OnAnimationEvent));
    }
}

void CookGetFoodState::OnAnimationEvent(CookAnimationEvent event) {
    if (!_isActive) return;
    if (event == CookAnimationEvent::PickUpFood) PickUpFood();
    if (event == CookAnimationEvent::PutFood && _pickedFood) {
        // His hand is emptied before the tray gets the food, so OnExit cannot throw a portion that
        // is already on the tray.
        Food& food = *std::exchange(_pickedFood, nullptr);
        _tray->AddObject(food);
        _tray->PutObject(food);
    }
}

void CookGetFoodState::PickUpFood() {
    Food& food = _pool.Get<Food>(_cook.foodsConfig->GetRandomFoodPrefabByType(_currentFoodType));
    // The prefab is a random one of the wanted type, and the type is set on each object taken from
    // the pool.
    food.SetFoodType(_currentFoodType);
    food.Node().Get<PoolableCollectableObject>().Init(_pool, _tray->movementTracker->DefaultRoom());
    food.OnPicked();
    TransformExtensions::Attach(food.Node(), _cook.FoodContainer());
    // Remembered until the PutFood event, which does nothing without it.
    _pickedFood = food;
}

void CookGetFoodState::OnFoodPut() {
    if (!_isActive) return;
    // Counts completed animations. With a target of 3, the first two lead to another portion and
    // the third finishes the order.
    if (++_collectedFoodCount < _targetFoodCount) return Work();
    // Marked before reporting, because the callback already moves on to the transfer.
    _tray->SetFoodCollected(true);
    _onComplete();
}

CookTransferFoodState::CookTransferFoodState(CookController& cook, SceneObject& place, Tray& tray,
                                             Ref<Prisoner> prisoner, Callback<> onGiven)
    : CookErrand(cook, place, CookAnimatorTrigger::MovingWithTray),
      _tray(tray),
      _prisoner(prisoner),
      _onGiven(std::move(onGiven)) {}

void CookTransferFoodState::Work() {
    if (_prisoner) LogCook("Transfer food after moving to " + _prisoner->LogName());
    // No completion callback is given: the errand ends at the GiveTray moment, when the tray
    // leaves his hands.
    _cook.Animator().SetTrigger(CookAnimatorTrigger::GiveTray, {}, {}, Then(&CookTransferFoodState::OnAnimationEvent));
}

void CookTransferFoodState::OnAnimationEvent(CookAnimationEvent event) {
    if (!_isActive || event != CookAnimationEvent::GiveTray) return;
    _onGiven();
    // The prisoner may have gone while the food was being prepared or carried. Then nobody takes
    // the tray, and it falls.
    if (_prisoner) {
        _prisoner->Interactor().GivePickableObject(_tray);
    } else {
        _tray->FallDown();
    }
}
