/// A member of staff with something to offer watches a player who is near and has his hands free.
#pragma once

#include "characters/interaction/TargetObserver.h"

class NPCInteractor;

class NPCTargetObserver final : public TargetObserver {
public:
    NPCTargetObserver(NPCInteractor& npcInteractor, PlayerObjectsInteractor& interactor, float maxDistance,
                      Callback<bool> onStatusChanged);

private:
    bool ShouldObserve() const override;
    void OnActivated() override;
    void OnDeactivated() override;

    NPCInteractor& _npcInteractor;
};
