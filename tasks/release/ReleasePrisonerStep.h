/// The player opens the exit. The step outlives its task, to remove the prisoners and to lock the door again.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTaskStep.h"
#include "world/doors/Door.h"
#include "world/population/PrisonersGenerator.h"

class Component;
class IBehaviorEvent;
class OffScreenTarget;
class PrisonersCollectionArea;

class ReleasePrisonerStep final : public PrisonTaskStep,
                                  public IDoorStatusObserver,
                                  public IPrisonerBehaviorEventsObserver {
public:
    ReleasePrisonerStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                        std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& area,
                        PrisonersGenerator& prisonersGenerator);

    void StartStep() override;

private:
    void OnDoorStatusChanged(Door& door, bool isOpen) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;
    void OnCameToExit(Prisoner& prisoner);
    void LockExit();
    void RetireIfDone();

    /// Those who have not reached the corridor.
    std::vector<Ref<Prisoner>> _prisoners;
    PrisonersCollectionArea& _area;
    PrisonersGenerator& _prisonersGenerator;
    Door& _exitDoor;
    Ref<OffScreenTarget> _offScreenTarget;
    int _prisonersInCorridor = 0;
    bool _isExitUnlocked = false;
    Ref<Component> _keeper;
};
