/// One look of the prison's statue. Working it opens the choice of statues.
#pragma once

#include "player/interaction/InteractableObject.h"

class StatueObject final : public InteractableObject {
public:
    std::string id;

    Event<> OnInteract;

    const std::string& Id() const { return id; }

    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override {
        return InteractionIcon::Build;
    }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override;
};
