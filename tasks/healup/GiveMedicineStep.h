/// The right medicine completes the step, a harmful one fails it, and after the other relief it goes on waiting.
#pragma once

#include "characters/interaction/ExpectedObject.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/healup/DiseaseType.h"
#include "tasks/model/GivePickableObjectStep.h"
#include "tasks/model/PrisonTaskStep.h"

class OffScreenTarget;
class PickableObject;
class PlayerObjectsInteractor;
class PrisonerInteractor;

class GiveMedicineStep final : public GivePickableObjectStep {
public:
    GiveMedicineStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker, Prisoner& prisoner,
                     PlayerObjectsInteractor& interactor, DiseaseType diseaseType);

private:
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;

    DiseaseType _diseaseType;
};
