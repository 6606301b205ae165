/// The guided tutorial's riot: prisoners hit softly until they are beaten, then the weapon is put away.
#pragma once

#include "characters/behavior/PrisonerBehaviorController.h"
#include "platform/routines/Routine.h"
#include "world/tutorial/TutorialController.h"

class GUIController;
class PlayerCombatController;
class Prisoner;

// A scoped enum has a known underlying type even when only declared, so it can be passed by value
// here.
enum class FistDamageType;

class StopRiotTutorialStep final : public Object, public ITutorialStep, public IPrisonerBaseBehaviorObserver {
public:
    /// Real seconds.
    static constexpr float TimeToWaitAfterFightComplete = 4;

    // The interface, the combat controller and the message are kept as references and must outlive
    // the step. The first list is taken over, the second copied from.
    StopRiotTutorialStep(GUIController& gui, PlayerCombatController& combatController,
                         std::vector<Ref<Prisoner>> fightingPrisoners,
                         const std::vector<Ref<Prisoner>>& notAcceptedPrisoners,
                         const ChiefTutorialStepConfig& hideWeaponStep);

    void StartStep(Callback<> completion, Callback<TutorialStep> onStepChangedCallback) override;
    // Which prisoner changed does not matter, since the whole group is checked each time.
    void PrisonerBehaviorControllerChangedBaseBehavior(PrisonerBehaviorController&) override { CompleteIfCalm(); }

private:
    void SetFistDamage(FistDamageType type);
    void ChooseHandHint();
    void OnActionPressed();
    void CompleteIfCalm();
    Routine CheckWeapon();
    void AskToHideWeapon();
    void Finish();

    GUIController& _gui;
    PlayerCombatController& _combatController;
    std::vector<Ref<Prisoner>> _allPrisoners;
    const ChiefTutorialStepConfig& _hideWeaponStep;
    Callback<> _completion;
    Callback<TutorialStep> _onStepChanged;
    // Once true it stays true, so a step object serves for a single run.
    bool _isCompleted = false;
    bool _needToShowHandTutorial = true;
};
