/// One kind of food on the canteen's counter. The tray's hand state adds the command that takes from it.
#pragma once

#include "player/interaction/InteractableObject.h"

class OffScreenTarget;
enum class FoodType;

class FoodTableFoodView final : public InteractableObject {
public:
    FoodType foodType{};
    Required<OffScreenTarget> offScreenTarget{"offScreenTarget"};
    LocalizedString pickUpCommandLabel;

    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Take; }
};
