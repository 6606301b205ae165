/*
 * Furnishes the workshop and wires its scene objects into the controllers that run it.
 * FurnishWorkshop builds the front and the decoration first, then sets up one machine and one
 * material stack for each FactoryConfig, and finally adds the places where the player and the
 * prisoners stand. The room starts out in its unbuilt state: scaffolding is up, the gears are
 * inactive, and the machine bodies and floor lines wear the unbuilt material. The renderers and
 * objects concerned are handed to the WorkShopController, so a new part that should change with
 * the building has to join one of its lists.
 */
#include "content/prison/workshop/Workshop.h"

#include "content/items/Items.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/Prison.h"
#include "content/prison/workshop/MachineModels.h"
#include "foundation/config/Configs.h"
#include "foundation/config/production/FactoryConfig.h"
#include "platform/animation/Animator.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/particles/ParticleEmitter.h"
#include "player/interaction/ObjectHighligher.h"
#include "world/construction/BuildingAnimator.h"
#include "world/furniture/AlarmButton.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/FactoryMachine.h"
#include "world/workshop/FactoryMaterialsStack.h"

namespace Content {
namespace {

using FloorPlan::HalfWall;
using FloorPlan::Workshop;

// Inner faces of the walls: the floor plan's lines run through the middle of a wall, so half its
// thickness is taken off.
constexpr float North = Workshop.north - HalfWall, South = Workshop.south + HalfWall, East = Workshop.east - HalfWall;
/// From where a worker stands to the wall behind his machine.
constexpr float StationDepth = 1.35f;

void SideTableAndPeg(MeshBuilder& m) {
    // The table top ends at 0.72 + 0.06 = 0.78, the height at which AddMachine puts the rack.
    m.Paint(Paints::Wood).Block({1.35f, 0.72f, 0.8f}, {1.05f, 0.06f, 0.6f});
    m.Paint(Paints::Steel).At({1.35f, 0, 0.8f}, [&] {
        m.MirrorXZ([&] { m.Rod({0.45f, 0, 0.24f}, {0.45f, 0.72f, 0.24f}, 0.03f, 4); });
    });
    m.Lathe({-1.1f, 0, 0.7f}, {{0.2f, 0}, {0.03f, 0.06f}, {0.03f, 1.15f}}, 6)
        .Box({-1.1f, 0.95f, 0.7f}, {0.4f, 0.03f, 0.03f});
}

void WorkClothesModel(MeshBuilder& m) {
    m.Paint(Paints::Token)
        .Dome({0, 1.12f, 0}, {0.2f, 0.19f, 0.2f})
        .Cylinder({0, 1.11f, -0.02f}, {0, 1.13f, -0.02f}, 0.25f);
    m.Paint(0xE8C04A).MirrorX([&] { m.Ellipsoid({0.16f, 0.85f, 0}, {0.06f, 0.12f, 0.03f}, 6); });
}

// Builds a station whose origin is the worker's place, with the machine in front of him along +z.
// Table and peg belong to the station, while the tool and the sparks are children of the machine,
// next to its Animator.
FactoryMachine& AddMachine(SceneObject& room, const FactoryConfig& config, Vec3 position, float yaw) {
    SceneObject& station = AddDecor(room, EnumName(config.type) + " Station", position, yaw, SideTableAndPeg);
    // One box covers peg, bench and side table. It begins at z = 0.38, which leaves the worker's
    // own place at the origin free, and ends at the wall.
    AddSolid(station, {{-1.3f, 0, 0.38f}, {1.9f, 0.95f, StationDepth}}, GameLayers::Blocker);
    AddFloorShadow(station, {3, 0.9f}, {0.3f, 0, 0.8f});

    const MachineModel model = MachineModelOf(config.type);
    SceneObject& object = AddPart(station, "Machine", {}, 0, model.body);
    // The tool has to sit exactly on the pivot, since its model and its clips take that point as
    // their origin.
    AddPart(object, "Tool", model.toolPivot, 0, model.tool);
    object.AddChild("Sparks", {0, 1.05f, 0.7f})
        .Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Sparkle,
                                               .colors = {Paints::Token, Paints::Jumpsuit},
                                               .rate = 22,
                                               .loops = true,
                                               .lifetime = {0.3f, 0.5f},
                                               .size = {0.05f, 0.1f},
                                               .spread = 60,
                                               .gravity = 5,
                                               .playsOnActivation = true});

    auto& machine = object.Add<FactoryMachine>();
    // Keeps a pointer, not a copy, so the config has to outlive the machine.
    machine.config = &config;
    machine.title = config.title;
    machine.animator = object.Add<Animator>(model.clips);
    machine.prisonerTransform = AddSpot(station, "Worker Point", {});
    machine.containerTransform = AddSpot(object, "Rack Place", {1.35f, 0.78f, 0.8f}, 180);
    // A part of its own, hung where the peg stands, so that the machine can handle the clothes
    // apart from the furniture.
    machine.clothes = AddPart(station, "Work Clothes", {-1.1f, 0, 0.7f}, 0, WorkClothesModel);
    // The box runs from -0.75 to 1.95 in x, so aiming at the bench or the side table finds the
    // machine, while the peg at -1.1 stays outside.
    machine.highlighter = MakeAimable(object, {2.7f, 1.7f, 1}, {0.6f, 0.85f, 0.8f});
    return machine;
}

// The pallet has its back to the east wall and faces into the room. The stack's type must be that
// of a machine's config, which FurnishWorkshop ensures by passing the same one to both.
FactoryMaterialsStack& AddStack(SceneObject& room, FactoryType type, float z) {
    SceneObject& pallet = AddProp(room, EnumName(type) + " Stack", {East - 0.55f, 0, z}, 270, [type](MeshBuilder& m) {
        m.Paint(Paints::DarkWood).Row(3, {0.55f, 0, 0}, [&] { m.Block({-0.55f, 0, 0}, {0.12f, 0.12f, 0.8f}); });
        m.Paint(Paints::Wood).Block({0, 0.12f, 0}, {1.3f, 0.05f, 0.8f});
        m.Paint(Paints::Steel).Block({0, 0.17f, 0}, {1.15f, 0.36f, 0.6f}, 0.02f);
        // Two pieces side by side and a third on top of them, resting on the bin that ends at
        // 0.53.
        for (Vec3 place : {Vec3(-0.28f, 0.63f, 0), Vec3(0.28f, 0.63f, 0), Vec3(0, 0.83f, 0)})
            m.At(place, [&] { AddRawMaterialModel(m, type); });
    });
    auto& stack = pallet.Add<FactoryMaterialsStack>();
    stack.factoryType = type;
    stack.materialPrefab = Template(ItemTemplates::FactoryMaterial);
    // Two places in front of the pallet, at x = -0.35 and 0.35, turned by 180 so that whoever
    // fetches material faces it.
    stack.prisonerTransforms = AddSpotRow(pallet, "Fetching Point", {-0.35f, 0, 0.95f}, {0.7f, 0, 0}, 2, 180);
    return stack;
}

// Everything keeps at least 1.75 away from the middle, which leaves the doorway open while the
// scaffolding stands.
void ScaffoldModel(MeshBuilder& m) {
    m.MirrorX([&] {
        m.Paint(Paints::Chrome).Row(2, {1.5f, 0, 0}, [&] { m.Rod({1.9f, 0, -0.3f}, {1.9f, 3.5f, -0.3f}, 0.04f, 5); });
        m.Rod({1.9f, 0.3f, -0.3f}, {3.4f, 1.7f, -0.3f}, 0.03f, 4)
            .Rod({3.4f, 1.9f, -0.3f}, {1.9f, 3.3f, -0.3f}, 0.03f, 4);
        m.Paint(Paints::Wood).Row(2, {0, 1.6f, 0}, [&] { m.Box({2.65f, 1.8f, -0.25f}, {1.8f, 0.06f, 0.3f}); });
    });
}

void GearModel(MeshBuilder& m, Vec3 center, float radius, Color color) {
    m.At(center, [&] {
        m.Paint(color).Cylinder({0, 0, -0.05f}, {0, 0, 0.05f}, radius, 16);
        // Teeth are centred on the rim and reach from 0.75 to 1.25 of the radius. For the pair
        // over the door that gives tips at 0.475 and 0.325, together 0.8, more than the 0.72
        // between their centres, so the teeth interlock.
        m.Around(
            8,
            [&] {
                m.Box({0, radius, 0}, {radius * 0.4f, radius * 0.5f, 0.09f});
            },
            Math::Forward);
        m.Paint(Paints::Ink).Disc({0, 0, -0.055f}, radius * 0.35f, -Math::Forward);
    });
}

/// Seen from the yard, around the doorway: scaffolding gives way to a pair of gear wheels.
void AddFront(SceneObject& room, WorkShopController& workshop) {
    SceneObject& front = AddSpot(room, "Front", Workshop.entrance.position, Workshop.entrance.yaw);
    // The points are given relative to the doorway and then converted, so they follow the entrance
    // if the floor plan moves it. Negative z is the yard's side.
    AddBuilding(room, "workshop", front.TransformPoint({0, 1.6f, -1.2f}), front.TransformPoint({1.6f, 1.9f, -6.2f}),
                front.TransformPoint({0, 2.2f, 0}));
    workshop.beepButton = AddAlarmButton(front, {1.25f, 1.35f, -HalfWall}, 180);
    workshop.notBuiltObjects = {&AddPart(front, "Scaffolding", {}, 0, ScaffoldModel)};
    SceneObject& gears = AddPart(front, "Gears", {0, 3.75f, -0.25f}, 0, [](MeshBuilder& m) {
        GearModel(m, {-0.33f, 0.05f, 0}, 0.38f, Paints::Jumpsuit);
        GearModel(m, {0.38f, -0.05f, 0}, 0.26f, Paints::Token);
    });
    // The scaffolding stays active and the gears do not, which matches a workshop that isn't built
    // yet.
    gears.SetActive(false);
    workshop.builtObjects = {&gears};
    workshop.animator = front.Add<BuildingAnimator>();
    workshop.animator->animator = front.Add<Animator>("Workshop");
}

void Decorate(SceneObject& room, WorkShopController& workshop) {
    SceneObject& lines = AddPart(room, "Floor Lines", {22, 0.008f, -21.25f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Token)
            .MirrorZ([&] {
                // Mirrored into two long lines. The cross line that joins them is 2 * 2.3 + 0.12 =
                // 4.72 long, so it also fills the outer corners.
                m.Panel({-0.6f, 0, 2.3f}, {9.4f, 0.12f}, Math::Up);
            })
            .Panel({4.1f, 0, 0}, {0.12f, 4.72f}, Math::Up);
    });
    lines.Get<MeshRenderer>().SetMaterial(UnbuiltMaterial());
    workshop.wallPartsRenderers = {&lines.Get<MeshRenderer>()};
    AddDecor(room, "Duct", {22, 3.25f, -21.25f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Chrome).MirrorZ([&] { m.Rod({-5.85f, 0, 3.9f}, {5.85f, 0, 3.9f}, 0.22f, 8); });
    });
    AddPoster(room, {21.6f, 2.2f, North}, 180, {"Amenities", "posterSafety"}, Sprite::Emoji("👷"), Paints::Jumpsuit);
    AddPoster(room, {26.2f, 2.2f, North}, 180, {"Amenities", "posterWork"}, Sprite::Emoji("🔨"), Paints::Teal);
    AddDecor(room, "Extinguisher", {17, 1.25f, North}, 180, Models::Extinguisher);
    AddProp(room, "Barrel", {27.2f, 0, -25.2f}, 0, Models::Barrel);
    AddProp(room, "Crate", {27.2f, 0, -17.25f}, 10, Models::Crate);
    AddProp(room, "Crate", {16.8f, 0, -25.2f}, -8, Models::Crate);
}

} // namespace

// Needs prison.workshop and prison.yard to be set already, as both are dereferenced here.
void FurnishWorkshop(PrisonParts& prison) {
    SceneObject& room = prison.ObjectOf(Workshop);
    WorkShopController& workshop = *prison.workshop;
    AddFront(room, workshop);
    Decorate(room, workshop);

    auto& factories = room.Add<FactoryController>();
    factories.workShop = workshop;
    float place = 0;
    for (const FactoryConfig* config : Configs::All<FactoryConfig>()) {
        // The first two configs go to the north wall and the next two to the south, at x = 19.3,
        // 23.5, 19.9 and 24.1. The layout holds four: a fifth would get fmod(4, 2) = 0 and land on
        // the third.
        const bool isNorth = place < 2;
        const Vec3 position(19.3f + 4.2f * std::fmod(place, 2.0f) + (isNorth ? 0 : 0.6f), 0,
                            isNorth ? North - StationDepth : South + StationDepth);
        FactoryMachine& machine = AddMachine(room, *config, position, isNorth ? 0.0f : 180.0f);
        factories.factories.push_back(&machine);
        // The increment comes last because the position and the side above still need the old
        // value. The stacks follow the machines' order along the east wall, at z = -18.85, -20.45,
        // -22.05 and -23.65.
        factories.stacks.push_back(&AddStack(room, config->type, -18.85f - 1.6f * place++));
        // Takes the renderer of the machine's body; the tool is an object of its own and keeps its
        // material.
        workshop.metalPartsRenderers.push_back(&machine.Node().Get<MeshRenderer>());
        workshop.metalPartsRenderers.back()->SetMaterial(UnbuiltMaterial());
    }

    workshop.playerStartPoint = AddSpot(room, "Player Start", {18, 0, -21}, 90);
    // Four steps along z by five along x make 20 places, up to x = 21.7 and z = -19.85, which
    // keeps the crowd inside the floor lines.
    const Spots waiting =
        AddSpotGrid(room, "Waiting Point", {18.3f, 0, -22.4f}, {0, 0, 0.85f}, 4, {0.85f, 0, 0}, 5, 270);
    workshop.toYardIdleContext = AddCollectionArea(room, waiting, prison.DoorOf(Workshop), *prison.yard);
}

} // namespace Content
