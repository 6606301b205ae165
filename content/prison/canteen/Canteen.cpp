/*
 * Furnishes the kitchen: dining tables to the west, a serving line with two windows and a cage
 * door across the room, and the cook's worktops along the east wall. FurnishKitchen runs the
 * builders and stores what they return in the kitchen's room controller, which the game logic
 * reads. It then lays out the places where prisoners queue, stand, chat and wait to leave. The
 * order matters: the room door is set before the collection areas use it, and the yard must
 * already have its own collection area, because its waiting points are reused here.
 */
#include "content/prison/canteen/Canteen.h"

#include "characters/cook/CookController.h"
#include "content/characters/Characters.h"
#include "content/items/Items.h"
#include "content/kit/Doors.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/yard/FacilityModels.h"
#include "foundation/config/Configs.h"
#include "foundation/config/production/FoodsConfig.h"
#include "platform/modelling/Outlines.h"
#include "player/devices/FoodTableFoodView.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/construction/Building.h"
#include "world/doors/Door.h"
#include "world/features/AICameraFeatureComponent.h"
#include "world/features/CookFeatureComponent.h"
#include "world/features/CookPoster.h"
#include "world/features/FeaturesController.h"
#include "world/kitchen/FoodTable.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/kitchen/Table.h"
#include "world/kitchen/TraysController.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/YardRoomController.h"

namespace Content {

namespace {

using namespace FloorPlan;

/// The serving line runs from north to south here, with the staff to the east of it.
constexpr float LineX = 27.5f;
// Inner faces of the walls, half a wall in from the plan's edges.
constexpr float NorthWall = Kitchen.north - HalfWall, SouthWall = Kitchen.south + HalfWall,
                EastWall = Kitchen.east - HalfWall;
// Height of the worktop's upper face; whatever stands on a worktop starts from it.
constexpr float WorktopHeight = 0.92f;
constexpr Color Tomato = Color::Hex(0xE2604C);

Table& AddTable(SceneObject& room, Vec3 position, Color color) {
    constexpr int SeatsASide = 4;
    // Centres the seats on the table: four at 0.8 apart start at -1.2 and end at 1.2.
    constexpr float Spacing = 0.8f, FirstSeat = -Spacing * (SeatsASide - 1) / 2;
    SceneObject& object = AddDecor(room, "Table", position, 0, [&](MeshBuilder& m) {
        m.Paint(Paints::White).Box({0, 0.715f, 0}, {3.3f, 0.07f, 0.9f}, 0.03f);
        m.Paint(color).Panel({0, 0.755f, 0}, {3.24f, 0.1f}, Math::Up);
        m.Paint(Paints::Steel).Box({0, 0.1f, 0}, {2.5f, 0.07f, 0.07f}).MirrorX([&] {
            m.Block({1.2f, 0, 0}, {0.1f, 0.7f, 0.1f});
        });
        m.Row(SeatsASide, {Spacing, 0, 0}, [&] {
            m.Paint(Paints::Steel).Box({FirstSeat, 0.04f, 0}, {0.06f, 0.08f, 1.56f}).MirrorZ([&] {
                m.Paint(Paints::Steel).Rod({FirstSeat, 0, 0.75f}, {FirstSeat, 0.4f, 0.75f}, 0.035f, 5);
                m.Paint(color).Cylinder({FirstSeat, 0.38f, 0.75f}, {FirstSeat, 0.45f, 0.75f}, 0.19f, 10);
            });
        });
    });
    AddSolid(object, {{-1.65f, 0, -0.45f}, {1.65f, 0.75f, 0.45f}});
    // The low, wide box stands for the stools on both sides, the one above for the table itself.
    AddSolid(object, {{-1.4f, 0, -0.92f}, {1.4f, 0.45f, 0.92f}});
    AddFloorShadow(object, {3.2f, 1.5f});
    auto& table = object.Add<Table>();
    // Even numbers sit on the south side and odd ones on the north, and the integer division gives
    // both of a pair the same x. Seat 5, for example, has x = -1.2 + 0.8 * 2 = 0.4, side 1 and yaw
    // 180, facing seat 4. Seats and tray places are added together, so one index fits both lists.
    for (int seat = 0; seat < 2 * SeatsASide; ++seat) {
        const float x = FirstSeat + Spacing * (seat / 2), side = seat % 2 ? 1 : -1, yaw = seat % 2 ? 180 : 0;
        // At 1.3 from the middle the spot is clear of the stools' solid box, which ends at 0.92.
        table.seats.push_back(&AddSpot(object, "Seat", {x, 0, side * 1.3f}, yaw));
        table.trayContainers.push_back(&AddSpot(object, "Tray Place", {x, 0.757f, side * 0.2f}, yaw));
    }
    return table;
}

/// Its back is at z = 0.
void WorktopModel(MeshBuilder& m, float width) {
    m.Paint(Paints::Chrome.Shaded(0.88f)).Block({0, 0, 0.35f}, {width - 0.04f, WorktopHeight - 0.05f, 0.7f});
    m.Paint(Paints::Chrome.Shaded(1.1f)).Box({0, WorktopHeight - 0.025f, 0.37f}, {width, 0.05f, 0.74f});
    // Picks the number of doors that brings each closest to 0.55 wide, with at least one. A width
    // of 3.5 gives 6 doors of about 0.58, and 1.1 gives 2 of exactly 0.55.
    const int doors = std::max(1, Math::RoundToInt(width / 0.55f));
    m.Row(doors, {width / doors, 0, 0}, [&] {
        // The first door's middle is half a door in from the left end; Row moves on by one door
        // width from there.
        m.Paint(Paints::Chrome).Panel({(width / doors - width) / 2, 0.46f, 0.705f}, {width / doors - 0.07f, 0.68f});
        m.Paint(Paints::Steel).Box({(width / doors - width) / 2, 0.72f, 0.715f}, {0.2f, 0.03f, 0.03f});
    });
}

void StoveModel(MeshBuilder& m) {
    WorktopModel(m, 1.6f);
    m.Paint(Paints::Ink).Panel({0, WorktopHeight + 0.005f, 0.38f}, {1.45f, 0.58f}, Math::Up);
    // The pot's outline goes up the outside, over the rim and a little way down the inside, ending
    // at 0.26. The disc at 0.27 closes it as the soup, slightly wider than the opening so that no
    // gap shows.
    m.Paint(Tomato).Lathe({0.4f, WorktopHeight, 0.38f}, {{0.2f, 0}, {0.23f, 0.32f}, {0.2f, 0.32f}, {0.2f, 0.26f}}, 10);
    m.Paint(0xE9A23B).Disc({0.4f, WorktopHeight + 0.27f, 0.38f}, 0.21f, Math::Up, 10);
    m.Paint(Paints::Steel).Cylinder({-0.35f, WorktopHeight, 0.38f}, {-0.35f, WorktopHeight + 0.06f, 0.38f}, 0.2f);
    m.Rod({-0.45f, WorktopHeight + 0.04f, 0.5f}, {-0.68f, WorktopHeight + 0.07f, 0.72f}, 0.02f, 4);
    m.Paint(Paints::White).Disc({-0.35f, WorktopHeight + 0.066f, 0.38f}, 0.11f, Math::Up, 8);
    m.Paint(Paints::Token).Dome({-0.35f, WorktopHeight + 0.066f, 0.38f}, {0.045f, 0.025f, 0.045f}, 6);
}

void SinkModel(MeshBuilder& m) {
    WorktopModel(m, 1.7f);
    m.Paint(0x7CC5E2).Panel({0.3f, WorktopHeight + 0.005f, 0.4f}, {0.7f, 0.45f}, Math::Up);
    m.Paint(Paints::Steel)
        .Tube(
            Outlines::Bent({{0.3f, WorktopHeight, 0.1f}, {0.3f, 1.3f, 0.1f}, {0.3f, 1.3f, 0.35f}, {0.3f, 1.2f, 0.35f}},
                           0.08f, 2),
            0.022f, 5);
    m.Paint(Paints::White).Row(3, {0.008f, 0.05f, 0}, [&] {
        m.Cone({-0.45f, WorktopHeight, 0.4f}, {-0.45f, WorktopHeight + 0.045f, 0.4f}, 0.1f, 0.18f);
    });
}

void AddGalley(SceneObject& room) {
    AddProp(room, "Stove", {EastWall, 0, -8.5f}, 270, StoveModel);
    AddProp(room, "Sink", {EastWall, 0, -10.3f}, 270, SinkModel);
    AddProp(room, "Refrigerator", {EastWall, 0, -1}, 270, Models::Refrigerator);
    // Shares the stove's position and yaw so that the hood hangs right over it. At yaw 270 local x
    // runs north, so the pans at -1.35, -1.8 and -2.25 hang over the sink, the middle one at z =
    // -10.3.
    AddDecor(room, "Hood And Pans", {EastWall, 0, -8.5f}, 270, [](MeshBuilder& m) {
        m.Paint(Paints::Chrome)
            .Extrude({0, 2.1f, 0.35f}, Outlines::Symmetric({{0.85f, 0}, {0.85f, 0.15f}, {0.25f, 0.6f}, {0.25f, 1.5f}}),
                     0.7f);
        m.Paint(Paints::Steel).Rod({-2.5f, 2.1f, 0.05f}, {-1.1f, 2.1f, 0.05f}, 0.015f, 4);
        for (int pan = 0; pan < 3; ++pan) {
            const float x = -1.35f - 0.45f * pan, radius = 0.19f - 0.03f * pan;
            m.Paint(Paints::Ink).Box({x, 1.98f, 0.05f}, {0.04f, 0.28f, 0.02f});
            // Lowering the middle by the radius lines up the tops of all three pans at 1.85, where
            // the handles from the rail end.
            m.Paint(Paints::Brick).Cylinder({x, 1.85f - radius, 0.02f}, {x, 1.85f - radius, 0.08f}, radius);
        }
    });
}

FoodTable& AddFoodTable(SceneObject& room) {
    constexpr float Spacing = 1.1f;
    SceneObject& object =
        AddProp(room, "Food Table", {EastWall, 0, -5.8f}, 270, [](MeshBuilder& m) { WorktopModel(m, 3.5f); });
    auto& table = object.Add<FoodTable>();
    table.offScreenTarget = &AddMarker(object, {0, 1.4f, 0.4f});
    table.cookTransform = &AddSpot(object, "Cook Place", {0, 0, 1.15f}, 180);

    const struct {
        const char* title;
        const char* emoji;
        Color color;
    } looks[] = {{"bakes", "🥐", Paints::Token}, {"fruits", "🍎", Paints::Money}, {"meat", "🍗", Tomato}};
    // The numeric value of foodType picks the look, so `looks` has to stay in the order of the
    // enum and cover each type in the config. It also sets the place: types 0, 1 and 2 get x =
    // 1.1, 0 and -1.1, whatever order the config lists them in.
    for (const FoodSettings& kind : Configs::Get<FoodsConfig>().foodSettings) {
        const int index = static_cast<int>(kind.foodType);
        const auto& look = looks[index];
        const float x = Spacing * (1 - index);
        SceneObject& display = AddPart(object, look.title, {x, WorktopHeight, 0.4f}, 0, [&](MeshBuilder& m) {
            m.Push({0, 0.08f, 0}, {16, 0, 0}).Paint(look.color).Box({}, {0.95f, 0.12f, 0.58f}, 0.04f);
            m.Paint(Paints::White).Panel({0, 0.065f, 0}, {0.85f, 0.48f}, Math::Up);
            for (int dish = 0; dish < 6; ++dish) {
                // The back row starts one food later than the front one. With three prefabs the
                // front shows 0, 1, 2 and the back 1, 2, 0, so no food stands behind itself. The
                // list must not be empty, as its size is the divisor.
                const Template& food = kind.foodPrefabs[(dish + dish / 3) % kind.foodPrefabs.size()];
                // The food is drawn at 1.5 times its size, so its rest height is scaled alike to
                // keep it on the tray's surface.
                m.Push({0.28f * (dish % 3 - 1), 0.065f + 1.5f * RestHeight(food), dish < 3 ? 0.12f : -0.12f},
                       {0, 25.0f * dish, 0}, Vec3(1.5f));
                AddItemModel(m, food.Name());
                m.Pop();
            }
        });
        AddSign(object, {x, 1.85f, 0}, 0, LocalizedString("Prison", look.title), Sprite::Emoji(look.emoji),
                look.color.Shaded(0.85f), {0.95f, 0.3f});
        auto& view = display.Add<FoodTableFoodView>();
        view.foodType = kind.foodType;
        view.title = LocalizedString("Prison", look.title);
        view.pickUpCommandLabel = LocalizedString("Items", "take");
        view.offScreenTarget = &AddMarker(display, {0, 0.4f, 0});
        view.highlighter = MakeAimable(display, {1, 0.5f, 0.7f}, {0, 0.2f, 0});
        table.foodViews.push_back(&view);
    }
    return table;
}

TraysController& AddTrays(SceneObject& room) {
    SceneObject& object =
        AddProp(room, "Tray Stand", {EastWall, 0, -3.2f}, 270, [](MeshBuilder& m) { WorktopModel(m, 1.1f); });
    AddSign(object, {0, 1.85f, 0}, 0, LocalizedString("Prison", "trays"), Sprite::Emoji("🍽"), Paints::Blue,
            {0.95f, 0.3f});
    auto& trays = object.Add<TraysController>();
    trays.offset = 0.032f;
    trays.trayPrefab = Template(ItemTemplates::Tray);
    // The stack's origin is on the worktop's upper face, so trays pile up from there.
    trays.container = &object.AddChild("Stack", {0, WorktopHeight, 0.45f});
    trays.cookTransform = &AddSpot(object, "Cook Place", {0, 0, 1.15f}, 180);
    trays.offScreenTarget = &AddMarker(object, {0, 1.45f, 0.45f});
    return trays;
}

/// `line` faces the dining hall.
KitchenWindow& AddWindow(SceneObject& line, float x, const char* title, const char* emoji) {
    SceneObject& object = line.AddChild(title, {x, 0, 0});
    AddSign(object, {0, 2.95f, 0.16f}, 0, LocalizedString("Prison", title), Sprite::Emoji(emoji), Paints::Teal,
            {2.2f, 0.5f});
    AddDecor(object, "Mat", {0, 0.01f, 0.85f}, 0,
             [](MeshBuilder& m) { m.Paint(Paints::Teal).Disc({}, 0.42f, Math::Up, 14); });
    auto& window = object.Add<KitchenWindow>();
    // Prisoner and server stand 0.8 either side of the counter's middle line at the same x, clear
    // of its top, which reaches 0.37 each way.
    window.prisonerTransform = &AddSpot(object, "Prisoner Place", {0, 0, 0.8f}, 180);
    window.cookTransform = &AddSpot(object, "Server Place", {0, 0, -0.8f});
    return window;
}

KitchenWindowsController& AddServingLine(SceneObject& room, KitchenRoomController& kitchen) {
    // The counter runs from the south wall to CounterEnd, and the line's origin is its middle.
    // Local x points north, so a negative CookX puts the cook's window in the southern half and
    // -CookX the player's in the northern one.
    constexpr float CounterEnd = -4, CageDoorZ = -1.7f, Length = CounterEnd - SouthWall, Lintel = 2.55f, CookX = -1.9f;
    SceneObject& line = AddSpot(room, "Serving Line", {LineX, 0, CounterEnd - Length / 2}, 270);
    // This builder can use Length without capturing it because it is a constexpr read by value; as
    // an ordinary variable it would have to be captured.
    AddProp(line, "Counter", {}, 0, [](MeshBuilder& m) {
        m.Paint(Tomato).Block({}, {Length, 0.94f, 0.6f});
        // The stripes have a fixed count and step, reaching from 0.18 to 7.68 along the counter,
        // so they need adjusting by hand if Length changes.
        m.Paint(Paints::White).Row(13, {0.6f, 0, 0}, [&] {
            m.Panel({0.33f - Length / 2, 0.5f, 0.305f}, {0.3f, 0.88f});
        });
        m.Paint(Paints::Chrome.Shaded(1.1f)).Box({0, 0.97f, 0}, {Length, 0.06f, 0.74f}, 0.02f);
    });
    AddDecor(line, "Hatch", {}, 0, [](MeshBuilder& m) {
        m.Paint(0xFAEFCF).Span({-Length / 2, Lintel, -0.15f}, {Length / 2, CeilingHeight, 0.15f});
        // The step puts one post at each end and one in the middle, which leaves two openings, one
        // per window.
        m.Row(3, {Length / 2 - 0.12f, 0, 0}, [&] {
            m.Span({-Length / 2, 1, -0.12f}, {0.24f - Length / 2, Lintel, 0.12f});
        });
        // Twenty scallops of diameter Length / 20 fill the line exactly: the outer middles are at
        // 19 radii either way and the edges at 20. Each strip above runs from its scallop's middle
        // up to the ceiling.
        for (int scallop = 0; scallop < 20; ++scallop) {
            const float radius = Length / 40;
            m.Paint(scallop % 2 ? Paints::White : Tomato)
                .Disc({radius * (2 * scallop - 19), Lintel - 0.05f, 0.16f}, radius, Math::Forward)
                .Panel({radius * (2 * scallop - 19), (Lintel + CeilingHeight - 0.05f) / 2, 0.16f},
                       {2 * radius, CeilingHeight - Lintel + 0.05f});
        }
    });
    // Closes the hatch to walkers up to the ceiling. It goes on the Blocker layer, as the
    // wardrobe's racks do, to leave the aim through the openings free.
    AddSolid(line, {{-Length / 2, 0, -0.05f}, {Length / 2, CeilingHeight, 0.05f}}, GameLayers::Blocker);
    kitchen.cageDoor =
        &AddDoor(room, {LineX, 0, CageDoorZ}, 90,
                 {.name = "Kitchen Cage", .kind = DoorKind::Bars, .color = Tomato, .lockTitle = "cageLock"});
    // The two edges of the doorway. Bars fill the stretch on either side of it and the space above
    // the door, so that together with the counter they part the staff side from the dining hall
    // from wall to wall.
    const Vec3 north(LineX, 0, CageDoorZ + DoorWidth / 2), south(LineX, 0, CageDoorZ - DoorWidth / 2);
    AddBars(room, {LineX, 0, NorthWall}, north);
    AddBars(room, north, south, CeilingHeight, DoorHeight + 0.12f);
    AddBars(room, south, {LineX, 0, CounterEnd});

    auto& windows = line.Add<KitchenWindowsController>();
    windows.playerWindows = &AddWindow(line, -CookX, "playerWindow", "👮");
    windows.playerWindows->isPlayerWindow = true;
    windows.cookWindow = &AddWindow(line, CookX, "cookWindow", "🍳");
    windows.cookCounter = &AddDecor(line, "Cook's Counter", {CookX, 1, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Token).Dome({1, 0, 0.1f}, {0.09f, 0.08f, 0.09f}, 8).Sphere({1, 0.09f, 0.1f}, 0.02f, 4);
        m.Paint(Paints::Danger).Lathe({-1, 0, 0}, {{0.05f, 0}, {0.05f, 0.18f}, {0, 0.3f}}, 6);
        m.Paint(Paints::Token).Lathe({-1.15f, 0, 0.05f}, {{0.05f, 0}, {0.05f, 0.18f}, {0, 0.3f}}, 6);
    });
    // Twelve slats at steps of 0.13 reach from 1.005 to 2.545, just filling the opening between
    // the counter's top at 1 and the lintel at 2.55.
    windows.grille = &AddDecor(line, "Grille", {CookX, 1.06f, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Chrome).Row(12, {0, 0.13f, 0}, [&] { m.Box({}, {3.6f, 0.11f, 0.04f}); });
    });
    // The counter's things start hidden while the grille stays visible, so the cook's window looks
    // shut at first.
    windows.cookCounter->SetActive(false);
    return windows;
}

void HireCook(PrisonParts& prison, SceneObject& room) {
    // Has to be set before BuildCook below, which dereferences it to place the cook.
    prison.kitchen->cookChillingTransform = &AddSpot(room, "Cook's Rest", {30.6f, 0, -8.5f}, 90);
    SceneObject& sheet = AddPoster(room, {26.3f, 1.9f, SouthWall}, 0, LocalizedString("Prison", "cookWanted"),
                                   Sprite::Emoji("🍳"), Tomato);
    auto& poster = sheet.Add<CookPoster>();
    poster.title = LocalizedString("Prison", "cookWanted");
    poster.commandLabel = LocalizedString("Prison", "hireCook");
    poster.highlighter = MakeAimable(sheet, {0.8f, 1.1f, 0.1f});

    auto& features = prison.root->Add<FeaturesController>();
    // Takes the door cameras from `prison`, so they must have been set up before the kitchen is
    // furnished.
    features.aiCameraFeatureComponent = prison.doorCameras;
    features.cookFeatureComponent = &prison.root->Add<CookFeatureComponent>();
    features.cookFeatureComponent->poster = &poster;
    features.cookFeatureComponent->cook = &BuildCook(*prison.kitchen->cookChillingTransform);
}

} // namespace

void FurnishKitchen(PrisonParts& prison) {
    SceneObject& room = prison.ObjectOf(Kitchen);
    KitchenRoomController& kitchen = *prison.kitchen;
    // Set early because both collection areas further down dereference it.
    kitchen.roomDoor = &prison.DoorOf(Kitchen);
    kitchen.kitchenWindowsController = &AddServingLine(room, kitchen);
    kitchen.foodTable = &AddFoodTable(room);
    kitchen.traysController = &AddTrays(room);
    kitchen.tables = {&AddTable(room, {24.2f, 0, -2}, Paints::Teal),
                      &AddTable(room, {21.2f, 0, -8.2f}, Paints::Jumpsuit),
                      &AddTable(room, {19.8f, 0, -2}, Paints::Blue)};
    AddGalley(room);
    HireCook(prison, room);
    AddBuilding(room, "kitchen", {14.8f, 1.6f, -5}, {10, 2, -6}, {16, 2.4f, -5});

    // The path runs south from the serving line, west along the south wall and back north, 16.5 in
    // all. Twenty places at 0.8 apart take up 15.2 of it, so they fit without reaching the end.
    kitchen.queueController =
        &AddQueue(room,
                  AddSpotPath(room, "Queue Slot", {{25.2f, 0, -7.9f}, {25.2f, 0, -11.1f}, {17, 0, -11.1f}, {17, 0, -6}},
                              0.8f, 20),
                  {LineX, 0, -7.9f});
    PrisonerIdleStateContext& idle = *kitchen.idleStateContext;
    // Two rows of five, the second shifted by 0.4 so that prisoners do not stand straight behind
    // each other.
    AddStandingPoints(idle,
                      AddSpotGrid(room, "Standing Point", {18.3f, 0, -4.3f}, {1.15f, 0, 0}, 5, {0.4f, 0, -1.5f}, 2));
    AddStandingPoints(idle, AddSpotRow(room, "Standing Point", {18.2f, 0, -7.2f}, {0, 0, -1.3f}, 3));
    AddChatCircle(idle, {24.6f, 0, -5}, false);
    // Twenty-one places between the tables, all turned west.
    const Spots waiting =
        AddSpotGrid(room, "Waiting Point", {18.3f, 0, -4.1f}, {0, 0, -0.95f}, 3, {0.8f, 0, 0}, 7, 270);
    // The two areas share the kitchen's door but lead opposite ways. Those leaving for the yard
    // wait at points in this room; those coming here wait at the points the yard already laid out
    // on its own side.
    kitchen.toYardIdleContext = &AddCollectionArea(room, waiting, *kitchen.roomDoor, *prison.yard);
    kitchen.toKitchenIdleContext =
        &AddCollectionArea(room, prison.yard->toKitchenCollectionArea->waitingPoints, *kitchen.roomDoor, kitchen);

    AddProp(room, "Bin", {16.6f, 0, -0.6f}, 135, Models::Bin);
    AddDecor(room, "Clock", {Kitchen.west + HalfWall, 2.7f, -8}, 90, Models::Clock);
    AddDecor(room, "Notices", {Kitchen.west + HalfWall, 1.85f, -1.9f}, 90, Models::NoticeBoard);
    AddPoster(room, {20, 1.8f, SouthWall}, 0, LocalizedString("Prison", "posterGreens"), Sprite::Emoji("🥦"),
              Paints::Leaf);
    AddPoster(room, {22, 1.8f, NorthWall}, 180, LocalizedString("Prison", "posterWash"), Sprite::Emoji("🧼"),
              Paints::Blue);
}

} // namespace Content
