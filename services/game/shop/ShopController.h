/// Opens the shop from the display's button.
#pragma once

#include "platform/scene/Component.h"

class AdsController;
class DataProvider;
class GUIController;

class ShopController final : public Component {
public:
    Required<AdsController> adsController{"adsController"};

    void Init(GUIController& guiController, DataProvider& dataProvider);
};
