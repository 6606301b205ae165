/// The yard, through which every other part of the prison is reached.
#pragma once

#include "world/rooms/PrisonerRoom.h"

class CombatArea;
class ObservationArea;

// Offers the exits both by name and as a list, along with the combat and observation areas. Init
// has to run before Areas() holds the exits; the named getters don't depend on it.
class YardRoomController final : public PrisonerRoom {
public:
    // First in Areas(), followed by the kitchen, the registry and the workshop.
    Required<PrisonersCollectionArea> toCellCollectionArea{"toCellCollectionArea"};
    Required<PrisonersCollectionArea> toKitchenCollectionArea{"toKitchenCollectionArea"};
    Required<PrisonersCollectionArea> toRegistryCollectionArea{"toRegistryCollectionArea"};
    // Has no getter of its own; it is reached through this field or as the last entry of Areas().
    Required<PrisonersCollectionArea> toWorkshopCollectionArea{"toWorkshopCollectionArea"};
    Required<::CombatArea> combatArea{"combatArea"};
    Required<::ObservationArea> observationArea{"observationArea"};
    Ref<SceneObject> wayPointContainer;
    std::vector<SceneObject*> tutorialPrisonersStartPoints;

    PrisonersCollectionArea& ToCellsCollectionArea() const { return *toCellCollectionArea; }
    PrisonersCollectionArea& ToKitchenCollectionArea() const { return *toKitchenCollectionArea; }
    PrisonersCollectionArea& ToRegistryCollectionArea() const { return *toRegistryCollectionArea; }
    ::CombatArea& CombatArea() const { return *combatArea; }
    ::ObservationArea& ObservationArea() const { return *observationArea; }
    // Given as a pointer, so allow for null.
    SceneObject* WayPointContainer() const { return wayPointContainer; }
    // A reference to the room's own list, not a copy.
    const std::vector<SceneObject*>& TutorialPrisonersStartPoints() const { return tutorialPrisonersStartPoints; }

protected:
    void SetupAreas() override;
};
