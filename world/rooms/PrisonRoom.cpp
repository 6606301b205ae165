/*
 * Collects the facilities that can stand in a room and merges the needs of the built ones with the
 * configured needs.
 */
#include "world/rooms/PrisonRoom.h"

#include "foundation/config/prison/PrisonRoomConfig.h"

void PrisonRoom::Init() {
    // Adds without clearing first, so a second Init would list each provider, and later its needs,
    // twice.
    for (const SceneObject* object : roomBuildableObjects) {
        if (auto* provider = object->Find<IBuildableNeedsProvider>()) _buildableNeedsProviders.push_back(provider);
    }
    SetupAreas();
}

std::vector<IBuildableNeedsProvider*> PrisonRoom::GetActiveBuildings() const {
    std::vector<IBuildableNeedsProvider*> built = _buildableNeedsProviders;
    // Asked afresh on each call, so a facility counts as soon as it reports itself built.
    std::erase_if(built, [](const IBuildableNeedsProvider* provider) { return !provider->IsBuilt(); });
    return built;
}

std::vector<NeedsTypes> PrisonRoom::GetAvailableNeeds() const {
    return roomConfig ? roomConfig->roomAvailableNeeds : std::vector<NeedsTypes>();
}

std::vector<NeedsTypes> PrisonRoom::GetNeeds() const {
    std::vector<NeedsTypes> needs = GetAvailableNeeds();
    for (const IBuildableNeedsProvider* provider : GetActiveBuildings()) {
        // Repeats are kept: two facilities with the same need give it twice.
        for (NeedsTypes need : provider->GetAvailableNeeds()) needs.push_back(need);
    }
    return needs;
}
