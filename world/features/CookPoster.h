/// The poster that offers the cook for rent.
#pragma once

#include "player/interaction/InteractableObject.h"

class CookPoster final : public InteractableObject {
public:
    LocalizedString commandLabel;

    Event<> OnPosterInteract;

    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Take; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor&) override;
};
