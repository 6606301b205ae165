/// Asks whether to buy a building.
#pragma once

#include "platform/core/Event.h"
#include "ui/GUIPopover.h"

class Button;
class Image;
class Label;
struct BuildingConfig;

class GUIBuildingInfoPopover final : public UI::GUIPopover {
public:
    /// Its text takes the building's name.
    Required<Label> label{"label"};
    Required<Label> priceLabel{"priceLabel"};
    Required<Image> buildingImage{"buildingImage"};
    Required<Button> yesButton{"yesButton"};
    Required<Button> noButton{"noButton"};

    Event<bool> OnSelect;

    using GUIPopover::Init;
    void Init(const BuildingConfig& config, bool isMoneyEnough);

private:
    void WhenCreated() override;
};
