/// A behaviour that a `StateMachine` runs, and the ways in which one can opt to outlast an interruption.
#pragma once

struct DialogueData;
struct DialogueOption;

class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

/// Put aside for a dialogue instead of exited, and resumed with its result instead of entered again.
class IDialogueSuspendable {
public:
    virtual ~IDialogueSuspendable() = default;

    virtual void OnSuspendedWithDialogue() = 0;
    virtual void OnRecievedResultsFromDialogue(const DialogueData* dialogueData,
                                               const DialogueOption* selectedOption) = 0;
};

/// Put aside for a combat instead of exited, and resumed instead of entered again.
class ICombatSuspendable {
public:
    virtual ~ICombatSuspendable() = default;

    virtual void OnSuspendWithCombat() = 0;
    virtual void OnContinueAfterCombat() = 0;
};

/// Tidies up before a rehabilitation replaces it. `OnExit` still follows.
class IRehabTerminable {
public:
    virtual ~IRehabTerminable() = default;

    virtual void OnRehabTerminate() = 0;
};
