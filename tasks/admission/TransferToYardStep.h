/// The newcomers walk to the yard, and count as admitted once they are all there.
#pragma once

#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/transit/TransitionStep.h"
#include "world/population/PrisonersGenerator.h"

class OffScreenTarget;
class PrisonRoom;
class PrisonersCollectionArea;

class TransferToYardStep final : public TransitionStep {
public:
    TransferToYardStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                       std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& idleContext,
                       PrisonRoom& targetRoom, PrisonersGenerator& prisonersGenerator);

private:
    void OnStepCompleted() override;

    std::vector<Ref<Prisoner>> _newcomers;
    PrisonersGenerator& _prisonersGenerator;
};
