/// One look of the prison's statue. Working it opens the choice of statues.
#pragma once

#include "world/furniture/WorldInteractable.h"

class StatueObject final : public WorldInteractable {
public:
    std::string id;

    Event<> OnInteract;

    const std::string& Id() const { return id; }

    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override {
        return InteractionIcon::Build;
    }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override;
};
