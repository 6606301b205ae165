/// The walk from the registry to the yard, which a newcomer starts only together with his mates.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/transit/TransitionToIdleContextState.h"

class IStateEventsHandler;
class PrisonersCollectionArea;

class TransitToYardState final : public TransitionToIdleContextState {
public:
    TransitToYardState(Prisoner& prisoner, PrisonersCollectionArea& collectionArea, IStateEventsHandler& eventsHandler,
                       Callback<> onCompleted, bool updateNeedInCompleted, bool canTransit);

    void SetCanTransit(bool canTransit);

private:
    void OnReadyToTransit() override;
    void CheckIfCanTransit() override;

    bool _canTransit;
    bool _readyToTransit = false;
};
