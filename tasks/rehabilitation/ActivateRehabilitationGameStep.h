/// The player steps up to the pulpit and plays the rehabilitation game.
#pragma once

#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTaskStep.h"

class OffScreenTarget;
class RehabilitationGameController;

namespace Rehabilitation {
class RehabilitationObject;
}

class ActivateRehabilitationGameStep final : public PrisonTaskStep {
public:
    ActivateRehabilitationGameStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                   Rehabilitation::RehabilitationObject& rehabilitationObject,
                                   RehabilitationGameController& gameController, std::vector<Ref<Prisoner>> prisoners);

    void StartStep() override;

private:
    // Leads from the first phase to the second, and is the only place where the game is started.
    void OnPulpitInteract();
    void OnGameCompleted();

    // Supplies the pulpit, the game's container and the player, and is deactivated at the end. It
    // has to outlive the step.
    Rehabilitation::RehabilitationObject& _rehabilitationObject;
    RehabilitationGameController& _gameController;
    // Stored at construction and not used until the pulpit is, when the whole list goes to the
    // game.
    std::vector<Ref<Prisoner>> _prisoners;
};
