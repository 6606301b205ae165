/// Owns one current state. A composite state derives from it as well as from `Object` and `IState`.
#pragma once

#include <memory>

#include "foundation/patterns/IState.h"
#include "platform/core/Make.h"

/// Changes nest: one made from the new state's `OnEnter` stands, one made from the old state's `OnExit` is
/// overwritten. States come from `Make`, so a replaced one lives until the frame ends.
template <class T>
class StateMachine {
public:
    using State = std::shared_ptr<T>;

    virtual ~StateMachine() = default;

    const State& CurrentState() const { return _currentState; }

    void ChangeState(State newState) {
        ExitCurrent();
        _currentState = std::move(newState);
        _currentState->OnEnter();
    }

    virtual void Stop() {
        ExitCurrent();
        _currentState = nullptr;
    }

    /// The state stays current, so a later change exits it a second time.
    void Pause() { ExitCurrent(); }

    void Continue() {
        if (_currentState) _currentState->OnEnter();
    }

    /// The caller keeps the suspended state, to give it to `TryRecoverForDialogueResults`.
    void TryChangeForDialogueSuspandableState(State dialogueState) {
        Interrupt(&IDialogueSuspendable::OnSuspendedWithDialogue, std::move(dialogueState));
    }

    void TryRecoverForDialogueResults(State state, const DialogueData* dialogueData,
                                      const DialogueOption* selectedOption) {
        Recover(std::move(state), &IDialogueSuspendable::OnRecievedResultsFromDialogue, dialogueData, selectedOption);
    }

    /// The caller keeps the suspended state, to give it to `TryRecoverForCombat`.
    void TryChangeForCombatSuspandableState(State combatState) {
        Interrupt(&ICombatSuspendable::OnSuspendWithCombat, std::move(combatState));
    }

    void TryRecoverForCombat(State state) { Recover(std::move(state), &ICombatSuspendable::OnContinueAfterCombat); }

    void TryChangeForRehabilitationState(State state) {
        if (auto* terminable = dynamic_cast<IRehabTerminable*>(_currentState.get())) terminable->OnRehabTerminate();
        ChangeState(std::move(state));
    }

private:
    void ExitCurrent() {
        if (_currentState) _currentState->OnExit();
    }

    template <class Suspendable>
    void Interrupt(void (Suspendable::*suspend)(), State interruption) {
        auto* suspendable = dynamic_cast<Suspendable*>(_currentState.get());
        if (!suspendable) return ChangeState(std::move(interruption));
        (suspendable->*suspend)();
        _currentState = std::move(interruption);
        _currentState->OnEnter();
    }

    template <class Suspendable, class... Results>
    void Recover(State state, void (Suspendable::*resume)(Results...), Results... results) {
        auto* suspendable = dynamic_cast<Suspendable*>(state.get());
        if (!suspendable) return ChangeState(std::move(state));
        ExitCurrent();
        _currentState = std::move(state);
        (suspendable->*resume)(results...);
    }

    State _currentState;
};
