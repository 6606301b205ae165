/*
 * Builds the whole prison in stages that depend on each other. Shells come first, as controllers
 * are attached to their objects and doors; furnishing then finds every room's controller and idle
 * context in PrisonParts. Once the furniture stands, the scene is searched for buildings and
 * doors, and the navigation mesh is baked last. PrisonParts is the shared state: each stage reads
 * what earlier ones stored there and adds its own.
 */
#include "content/prison/Prison.h"

#include "content/kit/Doors.h"
#include "content/prison/BuildPinModel.h"
#include "content/prison/Shells.h"
#include "content/prison/Supplies.h"
#include "content/prison/amenities/Amenities.h"
#include "content/prison/canteen/Canteen.h"
#include "content/prison/cellblock/CellBlock.h"
#include "content/prison/extras/Extras.h"
#include "content/prison/leisure/LeisureRooms.h"
#include "content/prison/reception/Reception.h"
#include "content/prison/workshop/Workshop.h"
#include "content/prison/yard/Yard.h"
#include "content/rehabilitation/Classroom.h"
#include "foundation/components/DoorContainer.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prison/PrisonRoomConfig.h"
#include "foundation/config/prisoners/PrisonerIdleStateContextConfig.h"
#include "foundation/tracking/MovingDetector.h"
#include "platform/navigation/NavMesh.h"
#include "platform/rendering/Camera.h"
#include "world/construction/Building.h"
#include "world/construction/BuildingsController.h"
#include "world/doors/Door.h"
#include "world/doors/DoorAutoOpen.h"
#include "world/doors/DoorAutoclose.h"
#include "world/doors/DoorKeepOpenWhileOccupied.h"
#include "world/environment/EnvironmentController.h"
#include "world/features/AICameraFeatureComponent.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/rooms/BuildablePrisonRoom.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/ExitCorridor.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/SecurityRoomController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"

namespace Content {

namespace {

using FloorPlan::Room;

/// Neighbours overlap in their doorway, but reach nobody who stands against the other side of a wall.
constexpr float VolumeOverlap = 0.1f;

/// `annexes` are the rooms without a controller of their own, which count as this one.
template <class Controller>
Controller* AddRoom(PrisonParts& prison, const Room& room, const char* configId, std::vector<Bounds> annexes = {}) {
    // ObjectOf and DoorOf look the room up by name with `at`, which throws if BuildShells has not
    // stored a shell under it.
    SceneObject& object = prison.ObjectOf(room);
    auto& controller = object.Add<Controller>();
    controller.roomId = room.name;
    controller.roomName = TitleOf(room);
    controller.roomConfig = &Configs::Get<PrisonRoomConfig>(configId);
    controller.door = &prison.DoorOf(room);
    // Decided at compile time, since other controllers need not have these fields at all. The
    // context is still empty here; furnishing adds its points and circles.
    if constexpr (std::is_base_of_v<PrisonerRoom, Controller>) {
        controller.idleStateContext = &object.AddChild("Idle Context").Add<PrisonerIdleStateContext>();
        controller.idleStateContext->config = &Configs::Get<PrisonerIdleStateContextConfig>();
    }

    SceneObject& volume = object.AddChild("Room Volume");
    volume.SetLayer(GameLayers::RoomVolume);
    volume.Add<MovingDetectorCollider>().room = &controller;
    // The room's own box joins the annexes, and all become triggers on one object with one
    // detector. Someone in an annex is therefore reported for this controller's room.
    annexes.insert(annexes.begin(), room.Box());
    for (const Bounds& box : annexes)
        volume.Add<BoxCollider>(box.Size() + 2 * VolumeOverlap, box.Center()).SetTrigger(true);
    return &controller;
}

void AddRooms(PrisonParts& prison) {
    using namespace FloorPlan;
    // One box over both rows and the hall between them: x from -9 to 9, z from 0 to 18.
    // CellRowLength is a length, and serves as the north edge only because Hall.south is 0.
    const Bounds cells{{Hall.west - CellDepth, 0, Hall.south}, {Hall.east + CellDepth, CellHeight, CellRowLength}};
    // Each controller is stored in PrisonController, and those that have a field in PrisonParts
    // are stored there too. The church, bar, casino and fight club can be reached only through
    // `controller`.
    auto& all = *(prison.controller = &prison.root->Add<PrisonController>());
    all.cellRoomController = prison.cellsRoom =
        AddRoom<CellsRoomController>(prison, Hall, "cells", {cells, Wardrobe.Box(), FloorPlan::Rehabilitation.Box()});
    all.yardRoomController = prison.yard = AddRoom<YardRoomController>(prison, Yard, "yard", {FloorPlan::Buffet.Box()});
    all.kitchenRoomController = prison.kitchen = AddRoom<KitchenRoomController>(prison, Kitchen, "kitchen");
    all.registryRoomController = prison.registry = AddRoom<RegistryRoomController>(prison, Registry, "registry");
    all.securityRoomController = prison.security = AddRoom<SecurityRoomController>(prison, Security, "none");
    all.exitCorridor = prison.exitCorridor = AddRoom<ExitCorridor>(prison, Exit, "none");
    all.showerRoomController = prison.shower = AddRoom<ShowerRoomController>(prison, Shower, "shower");
    all.mediaRoomController = prison.media = AddRoom<MediaRoomController>(prison, Media, "media");
    all.workShopController = prison.workshop = AddRoom<WorkShopController>(prison, Workshop, "none");
    all.churchRoomController = AddRoom<ChurchRoomController>(prison, Church, "none");
    all.barRoomController = AddRoom<BarRoomController>(prison, Bar, "none");
    all.casinoRoomController = AddRoom<CasinoRoomController>(prison, Casino, "none");
    all.fightClubRoomController = AddRoom<FightClubRoomController>(prison, FightClub, "none");
}

// Runs after AddRooms, because it copies the workshop and church pointers into the feature's list;
// before that they would be null.
void AutomateDoors(PrisonParts& prison) {
    prison.doorCameras = &prison.root->Add<AICameraFeatureComponent>();
    // Only the security door's opener is handed to the camera feature. The workshop and church
    // doors get openers too, but the feature knows those places by their rooms.
    prison.doorCameras->doorsAutoOpens = {&AddAutoOpen(prison.DoorOf(FloorPlan::Security))};
    prison.doorCameras->buildableRooms = {prison.workshop, prison.controller->churchRoomController};
    for (const Room* room : {&FloorPlan::Workshop, &FloorPlan::Church}) AddAutoOpen(prison.DoorOf(*room));

    // The player cannot open this door, so it must never close on anybody.
    Door& door = prison.DoorOf(FloorPlan::Rehabilitation);
    auto& keepOpen = door.Node().Add<DoorKeepOpenWhileOccupied>();
    // Takes over the mask of the autoclose, so that both components react to the same layers.
    keepOpen.targetLayerMask = AddAutoclose(door).targetLayerMask;
    // A separate volume is needed because the hall's volume already includes this room as an
    // annex, and so cannot tell whether this room alone is occupied.
    BoxCollider& inside = AddVolume(prison.ObjectOf(FloorPlan::Rehabilitation), "Occupied Volume",
                                    FloorPlan::Rehabilitation.Box(), GameLayers::RoomVolume);
    keepOpen.roomDetector = &inside.Node().Add<CellMovingDetectorCollider>();
}

void AddConstruction(PrisonParts& prison) {
    auto& buildings = *(prison.buildings = &prison.root->Add<BuildingsController>());
    // A one-time search, so any Building added after this call is missing from the list. Inactive
    // objects are included, or buildings that start hidden would be left out.
    buildings.buildings = prison.root->FindAllInChildren<Building>(Search::IncludeInactive);
    buildings.buildCamera = &prison.root->AddChild("Build Camera").Add<Camera>();
    // Off from the start, so that it does not draw over the player's view.
    buildings.buildCamera->Node().SetActive(false);
    buildings.buildPinPrefab = DefineBuildPin();
    buildings.readyToBuildLabel = LocalizedString("Prison", "readyToBuild");
}

} // namespace

PrisonParts BuildPrison() {
    PrisonParts prison{.root = &SceneObject::Create("Prison")};
    BuildShells(prison);
    AddRooms(prison);
    AutomateDoors(prison);

    FurnishCellBlock(prison);
    FurnishShowerRoom(prison);
    FurnishMediaRoom(prison);
    FurnishWardrobe(prison);
    FurnishYard(prison);
    FurnishWorkshop(prison);
    AddStatues(prison);
    AddIncomeObjects(prison);
    AddMoneyPlaces(prison);
    FurnishKitchen(prison);
    FurnishRegistry(prison);
    FurnishExitCorridor(prison);
    FurnishSecurityRoom(prison);
    FurnishLeisureRooms(prison);
    BuildRehabilitation(prison);
    AddSupplies(prison);

    AddConstruction(prison);
    prison.doors = &prison.root->Add<DoorContainer>();
    // Like the buildings, the doors are gathered only after all furnishing, which may add doors
    // beyond the rooms' entrances.
    prison.doors->doors = prison.root->FindAllInChildren<Door>(Search::IncludeInactive);
    prison.environment = &prison.root->Add<EnvironmentController>();
    prison.environment->envConfig = &Configs::Get<EnvironmentConfig>();
    // Last, because the bake captures the geometry as it stands. Anything on the baked layers that
    // is added or moved later would not be in the mesh.
    NavMesh::Bake({.layers = GameLayers::Baked});
    return prison;
}

} // namespace Content
