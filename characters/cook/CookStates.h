/// The cook's round: fetch a tray, fill it, hand it over, and rest when nobody is hungry.
#pragma once

#include "characters/cook/CookAnimatorController.h"
#include "characters/staff/StaffMovingState.h"
#include "foundation/config/production/FoodType.h"

class CookController;
class Food;
class GameObjectPool;
class Prisoner;
class Tray;
class TraysController;

void LogCook(std::string_view message);

// The walk's trigger is picked by whoever makes the state, so one class serves any walking clip.
// `PlayWalk` and `Arrive` fill in the hooks of `StaffMovingState`.
class CookMovingState final : public StaffMovingState {
public:
    CookMovingState(CookController& cook, CookAnimatorTrigger moveTrigger, Vec3 targetPos, Callback<> onComplete);

    void OnEnter() override;

private:
    void PlayWalk() override;
    void Arrive() override;

    CookAnimatorController& _animator;
    CookAnimatorTrigger _moveTrigger;
};

class CookIdleState final : public BasicState {
public:
    explicit CookIdleState(CookController& cook) : _cook(cook) {}

    void OnEnter() override;

private:
    CookController& _cook;
};

/// Walks to a place, turns its way, and does something there.
class CookErrand : public BasicState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    // Protected, since only a derived errand can be made. The place is kept as a plain reference,
    // so it must outlive the state.
    CookErrand(CookController& cook, SceneObject& place, CookAnimatorTrigger walk)
        : _cook(cook), _place(place), _walk(walk) {}

    // What he does once he is at the place. Pure, so a new errand does not compile into a usable
    // state without it.
    virtual void Work() = 0;

    CookController& _cook;
    /// The clip's events can still arrive after an exit.
    bool _isActive = false;

private:
    void OnArrived();

    SceneObject& _place;
    CookAnimatorTrigger _walk;
};

class CookChillingState final : public CookErrand {
public:
    CookChillingState(CookController& cook, SceneObject& place)
        : CookErrand(cook, place, CookAnimatorTrigger::Moving) {}

    // C++ does not chain virtual calls: the errand's own enter and exit run only if these
    // overrides call them.
    void OnEnter() override;
    void OnExit() override;

private:
    void Work() override;
};

/// With no tray on the stack he stays there.
class CookGetTrayState final : public CookErrand {
public:
    CookGetTrayState(CookController& cook, TraysController& traysController, Callback<Tray&> onComplete);

private:
    void Work() override;

    TraysController& _traysController;
    // Carries the tray he got, which the food and transfer states need in their constructors.
    Callback<Tray&> _onComplete;
};

class CookGetFoodState final : public CookErrand {
public:
    CookGetFoodState(CookController& cook, SceneObject& place, Tray& tray, GameObjectPool& pool, Callback<> onComplete);

    void OnExit() override;

private:
    void Work() override;
    void OnAnimationEvent(CookAnimationEvent event);
    void PickUpFood();
    void OnFoodPut();

    Ref<Tray> _tray;
    GameObjectPool& _pool;
    Callback<> _onComplete;
    std::vector<FoodType> _foodTypes;
    // Value-initialised, so before the first pick it holds the enumerator whose value is zero, not
    // an indeterminate one.
    FoodType _currentFoodType{};
    Ref<Food> _pickedFood;
    // Both counts start at zero and so are equal until the target is set. Comparing them before
    // that would make an untouched tray look finished.
    int _collectedFoodCount = 0;
    int _targetFoodCount = 0;
};

// The prisoner comes as a `Ref`, which can be empty, while the place and the tray must be real
// objects when the state is made.
class CookTransferFoodState final : public CookErrand {
public:
    /// `onGiven` runs just before the prisoner gets the tray.
    CookTransferFoodState(CookController& cook, SceneObject& place, Tray& tray, Ref<Prisoner> prisoner,
                          Callback<> onGiven);

private:
    void Work() override;
    void OnAnimationEvent(CookAnimationEvent event);

    Ref<Tray> _tray;
    Ref<Prisoner> _prisoner;
    Callback<> _onGiven;
};
