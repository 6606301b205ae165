/// The player opens a door, unless it is open already.
#pragma once

#include "tasks/model/PrisonTaskStep.h"
#include "world/doors/Door.h"

class OpenDoorStep final : public PrisonTaskStep, public IDoorStatusObserver {
public:
    OpenDoorStep(LocalizedString title, SubtaskType taskType, Door& door);

    void StartStep() override;

private:
    void OnDoorStatusChanged(Door& door, bool isOpen) override;

    Door& _door;
};
