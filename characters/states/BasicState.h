/// What nearly every state needs: an inner state, a per-frame tick and a countdown.
#pragma once

#include "foundation/patterns/StateMachine.h"
#include "platform/core/Callback.h"

/// The mechanism alone. Derive from `BasicState` or `PrisonerState`.
class StateCore : public Object, public StateMachine<IState> {
protected:
    /// A method of this state as a callback: `Make<XState>(prisoner, Then(&MyState::OnDone))`.
    template <class Derived, class... Args>
    Callback<Args...> Then(void (Derived::*method)(Args...)) {
        return {static_cast<Derived*>(this), method};
    }

    /// `Tick` runs each frame until `StopTicking`, and never after it, not even in the same frame. Both bear repeats.
    void StartTicking();
    void StopTicking();
    virtual void Tick(float /*deltaTime*/) {}

    /// Counts game time down, then calls back once; never before the next tick. It replaces a running countdown.
    void StartCountdown(float seconds, Callback<> onElapsed);
    void StopCountdown();

    /// Ends the tick, the countdown and the inner state.
    void StopAll();

private:
    void OnUpdate(float deltaTime);
    void RefreshSubscription();

    Callback<> _onElapsed;
    float _secondsLeft = 0;
    bool _isTicking = false;
    bool _isCounting = false;
    bool _isSubscribed = false;
};

/// An `OnExit` of your own calls this one, or `StopAll`.
class BasicState : public StateCore, public IState {
public:
    void OnExit() override { StopAll(); }
};
