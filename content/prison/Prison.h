/// The prison: every room with its doors, furniture and spots, the buildings that can be bought, and the land around.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/prison/FloorPlan.h"

class Building;
class BuildingsController;
class AICameraFeatureComponent;
class CellsRoomController;
class Door;
class DoorContainer;
class EnvironmentController;
class ExitCorridor;
class KitchenRoomController;
class MediaRoomController;
class PrisonController;
class RegistryRoomController;
class SceneObject;
class SecurityRoomController;
class ShowerRoomController;
class WorkShopController;
class YardRoomController;

namespace Content {

/// A room's floor, walls, ceiling, lamps, sign and door.
struct RoomShell {
    /// At the world's origin. The static meshes below it are merged.
    SceneObject* object = nullptr;
    Door* entrance = nullptr;
};

/// The shells, and the rooms' controllers with their names, ids, doors, volumes and empty idle contexts, are all there
/// before the first room is furnished.
struct PrisonParts {
    SceneObject& ObjectOf(const FloorPlan::Room& room) const { return *shells.at(room.name).object; }
    Door& DoorOf(const FloorPlan::Room& room) const { return *shells.at(room.name).entrance; }

    SceneObject* root = nullptr;
    std::map<std::string, RoomShell> shells;

    PrisonController* controller = nullptr;
    BuildingsController* buildings = nullptr;
    DoorContainer* doors = nullptr;
    AICameraFeatureComponent* doorCameras = nullptr;
    EnvironmentController* environment = nullptr;

    CellsRoomController* cellsRoom = nullptr;
    YardRoomController* yard = nullptr;
    KitchenRoomController* kitchen = nullptr;
    RegistryRoomController* registry = nullptr;
    SecurityRoomController* security = nullptr;
    ExitCorridor* exitCorridor = nullptr;
    ShowerRoomController* shower = nullptr;
    MediaRoomController* media = nullptr;
    WorkShopController* workshop = nullptr;
};

/// Inside a `Scene::Build`. It ends by listing every door and building, and baking the navigation mesh.
PrisonParts BuildPrison();

} // namespace Content
