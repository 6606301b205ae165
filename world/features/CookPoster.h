/// The poster that offers the cook for rent.
#pragma once

#include "world/furniture/WorldInteractable.h"

class CookPoster final : public WorldInteractable {
public:
    LocalizedString commandLabel;

    Event<> OnPosterInteract;

    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Take; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override;
};
