/// What a buildable object shows to construction.
#pragma once

#include "platform/text/LocalizedString.h"
#include "player/interaction/IInteractableObject.h"

/// What the player is told about something that is not built yet.
struct BuildingInteractionData {
    LocalizedString buildingName;
    /// Empty for a building of the current level.
    std::string requiredLevel;
    InteractionIcon interactionIcon = InteractionIcon::CantOpenLock;
};

class IPurchasablePrisonObjectHandler {
public:
    virtual ~IPurchasablePrisonObjectHandler() = default;
    /// Empty once built.
    virtual void SetInteractionData(const std::optional<BuildingInteractionData>& /*data*/) {}
    virtual void SetAsBuilt(bool isBuilt, bool animated) = 0;
};
