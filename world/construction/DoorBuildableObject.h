/// A building whose only change when built is that its door unlocks.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "world/construction/IPurchasablePrisonObjectHandler.h"

class Door;

class DoorBuildableObject : public Component, public IPurchasablePrisonObjectHandler {
public:
    Required<Door> door{"door"};

    void SetInteractionData(const std::optional<BuildingInteractionData>& data) override;
    void SetAsBuilt(bool isBuilt, bool animated) override;
};
