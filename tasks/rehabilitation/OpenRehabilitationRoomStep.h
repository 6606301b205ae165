/// The player opens the door of the room in which a rehabilitation is to take place.
#pragma once

#include "tasks/model/PrisonTaskStep.h"
#include "world/doors/Door.h"

class OffScreenTarget;

namespace Rehabilitation {
class RehabilitationObject;
}

class OpenRehabilitationRoomStep final : public PrisonTaskStep, public IDoorStatusObserver {
public:
    OpenRehabilitationRoomStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                               Rehabilitation::RehabilitationObject& rehabilitationObject);

    void StartStep() override;

private:
    void OnDoorStatusChanged(Door& door, bool isOpen) override;

    Rehabilitation::RehabilitationObject& _rehabilitationObject;
};
