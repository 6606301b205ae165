/// The cell block, with the gates lever and the wardrobe.
#pragma once

#include "world/rooms/PrisonerRoom.h"

class MainGatesLever;
class QueueController;
class WardrobeObject;

// Gives outside code access to the fixtures of the block through accessors that dereference the
// required fields, so these have to be filled in before use.
class CellsRoomController final : public PrisonerRoom {
public:
    // The leading :: is needed because the accessor of the same name hides the type inside this
    // class.
    Required<::MainGatesLever> mainGatesLever{"mainGatesLever"};
    /// The line in front of the wardrobe.
    Required<QueueController> queueController{"queueController"};
    // One of the three areas that SetupAreas lists; a further area has to be added there as well
    // as here.
    Required<PrisonersCollectionArea> toYardIdleContext{"toYardIdleContext"};
    Required<::WardrobeObject> wardrobeObject{"wardrobeObject"};
    Required<PrisonersCollectionArea> toShowerIdleContext{"toShowerIdleContext"};
    Required<PrisonersCollectionArea> toMediaIdleContext{"toMediaIdleContext"};

    ::MainGatesLever& MainGatesLever() const { return *mainGatesLever; }
    // Gives the wardrobe's line under a name that tells it from other queues.
    QueueController& ChangeClothesQueueController() const { return *queueController; }
    PrisonersCollectionArea& ToYardIdleContext() const { return *toYardIdleContext; }
    ::WardrobeObject& WardrobeObject() const { return *wardrobeObject; }
    PrisonersCollectionArea& ToShowerIdleContext() const { return *toShowerIdleContext; }
    PrisonersCollectionArea& ToMediaIdleContext() const { return *toMediaIdleContext; }

    // Runs the base room's Init before it sets the lever.
    void Init() override;

protected:
    void SetupAreas() override;
};
