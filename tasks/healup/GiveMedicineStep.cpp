/*
 * Compares the type of each medicine the prisoner receives with the cure for the disease set at
 * construction, and ends the step or leaves it open accordingly.
 */
#include "tasks/healup/GiveMedicineStep.h"

#include <utility>

#include "characters/interaction/PrisonerInteractor.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "ui/markers/OffScreenTarget.h"

GiveMedicineStep::GiveMedicineStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                   Prisoner& prisoner, PlayerObjectsInteractor& interactor, DiseaseType diseaseType)
    : GivePickableObjectStep(std::move(title), taskType, marker, prisoner, interactor), _diseaseType(diseaseType) {}

void GiveMedicineStep::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject& object) {
    const auto* medicine = dynamic_cast<Medical*>(&object);
    if (!medicine) return;
    // The cure is tested first, so a medicine that is both cure and harm would still count as a
    // success.
    if (medicine->Type() == CureFor(_diseaseType)) return Finish();
    if (IsHarmful(medicine->Type())) Finish(PrisonersTaskStepStatus::Failed);
}
