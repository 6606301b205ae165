/*
 * Runs as an ordinary transition, and at its end reports each newcomer to the generator before the
 * base completes the step.
 */
#include "tasks/admission/TransferToYardStep.h"

#include <utility>

#include "ui/markers/OffScreenTarget.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/PrisonRoom.h"

// The base is built before the members, so it receives the full list, and only afterwards is the
// list moved into _newcomers.
TransferToYardStep::TransferToYardStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                       std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& idleContext,
                                       PrisonRoom& targetRoom, PrisonersGenerator& prisonersGenerator)
    : TransitionStep(std::move(title), taskType, marker, prisoners, idleContext, targetRoom),
      _newcomers(std::move(prisoners)),
      _prisonersGenerator(prisonersGenerator) {}

void TransferToYardStep::OnStepCompleted() {
    for (const Ref<Prisoner>& prisoner : _newcomers) _prisonersGenerator.OnPrisonerAccepted(*prisoner);
    TransitionStep::OnStepCompleted();
}
