/// A prisoner stands and suffers until he is given a medicine, and reacts to whichever it is.
#pragma once

#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "player/objects/Supplies.h"
#include "tasks/healup/DiseaseType.h"
#include "tasks/model/PrisonerTaskState.h"

class PickableObject;
class SceneObject;
class StandingPoint;
struct DialogueData;

class HealUpState final : public ResumableTaskState, public IPrisonerObjectsInteractorObserver {
public:
    HealUpState(Prisoner& prisoner, SceneObject& player, DiseaseType diseaseType, const DialogueData* dialogueData,
                Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspendWithCombat() override;
    void OnContinueAfterCombat() override;

private:
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;
    void Suffer();
    void React(MedicalType medicine);

    SceneObject& _player;
    DiseaseType _diseaseType;
    const DialogueData* _dialogueData;
    StandingPoint* _standingPoint = nullptr;
    /// One that ends the task, for better or worse.
    bool _isMedicineTaken = false;
};
