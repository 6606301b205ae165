#include "tasks/release/ReleasePrisonerStep.h"

#include <memory>
#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "platform/core/Lists.h"
#include "platform/core/Make.h"
#include "platform/scene/Component.h"
#include "tasks/release/ReleaseStateEvents.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Locker.h"
#include "world/places/PrisonersCollectionArea.h"

namespace {

/// Owns a step from beside the exit door, for as long as it has work left after its task has gone.
class StepKeeper final : public Component {
public:
    explicit StepKeeper(std::shared_ptr<PrisonTaskStep> step) : _step(std::move(step)) {}

private:
    std::shared_ptr<PrisonTaskStep> _step;
};

} // namespace

ReleasePrisonerStep::ReleasePrisonerStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                         std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& area,
                                         PrisonersGenerator& prisonersGenerator)
    : PrisonTaskStep(std::move(title), taskType, marker),
      _prisoners(std::move(prisoners)),
      _area(area),
      _prisonersGenerator(prisonersGenerator),
      _exitDoor(area.TargetDoor()),
      _offScreenTarget(marker) {}

void ReleasePrisonerStep::StartStep() {
    _keeper = &_exitDoor.Node().Add<StepKeeper>(Share(this));
    _isExitUnlocked = true;
    _exitDoor.Locker().SetCanOpen(true);
    _subscriptions.Observe(_exitDoor, this);
    for (const Ref<Prisoner>& prisoner : _prisoners) _subscriptions.ObserveBehavior(*prisoner, this);
}

void ReleasePrisonerStep::OnDoorStatusChanged(Door&, bool isOpen) {
    if (!_prisoners.empty()) return SetOffscreenTarget(isOpen ? nullptr : _offScreenTarget.Get());
    if (!isOpen) LockExit();
}

void ReleasePrisonerStep::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                      const IBehaviorEvent& event) {
    Prisoner& prisoner = controller.Prisoner();
    if (event.As<ReleaseStateEvents::PrisonerComeToExitEvent>()) return OnCameToExit(prisoner);
    if (!event.As<ReleaseStateEvents::PrisonerReadyToDestroyEvent>()) return;
    _subscriptions.Drop(&prisoner);
    _prisonersGenerator.DestroyPrisoner(prisoner);
    --_prisonersInCorridor;
    RetireIfDone();
}

void ReleasePrisonerStep::OnCameToExit(Prisoner& prisoner) {
    if (!RemoveFirst(_prisoners, &prisoner)) return;
    ++_prisonersInCorridor;
    _prisonersGenerator.RemovePrisoner(prisoner);
    if (!_prisoners.empty()) return;
    _area.ResetPoints();
    // A door that has closed right behind him would otherwise be locked in the middle of the next release.
    if (!_exitDoor.IsOpen()) LockExit();
    SetStatus(PrisonersTaskStepStatus::Completed);
}

void ReleasePrisonerStep::LockExit() {
    _subscriptions.Drop(&_exitDoor);
    _exitDoor.Locker().SetCanOpen(false);
    _isExitUnlocked = false;
    RetireIfDone();
}

void ReleasePrisonerStep::RetireIfDone() {
    if (!_isExitUnlocked && _prisonersInCorridor == 0) _keeper->DestroyComponent();
}
