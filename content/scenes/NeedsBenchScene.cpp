/*
 * Lays out a fixed board of rooms, tasks and controls and wires it to the component that runs the
 * needs test. The room helpers put a component on each card and give it the labels and containers
 * it fills, while the spawner gets templates for the units, task rows and object lists.
 * BuildNeedsBenchScene joins these parts by reference, so the rooms have to exist before anything
 * that points at them. Most positions count from the board's top left corner.
 */
#include "content/scenes/NeedsBenchScene.h"

#include "content/scenes/Scenes.h"
#include "content/screens/kit/ScreenKit.h"
#include "devtools/bench/NeedsSystemTestInitializer.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prison/PrisonRoomConfig.h"
#include "needs/bindings/SingleNeedObject.h"
#include "needs/generation/NeedsGenerationConfig.h"
#include "needs/generation/NeedsSystem.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "tasks/combat/FightTaskGenerationConfig.h"

namespace Content {
namespace {

using namespace Ui;
namespace Bench = Prototypes::Needs::Scripts;

// Side of a grid cell. With gaps of 6, three cells take 210 of the 270 that a facility leaves
// inside its margins; a fourth would need 282 and wrap to a second row, for which the annex has no
// height.
constexpr float UnitSize = 66;
/// By `UnitState`.
constexpr std::array StateColors{Grey, Blue, Gold, Orange, Teal, Purple, Green, Red};

// Bench captions are shown as written, so they need no entry in a text table.
LocalizedString Plain(std::string text) {
    return LocalizedString::Literal(std::move(text));
}

// Takes `y` as a distance down from the top edge and negates it, because anchored positions grow
// upwards: (24, 120) becomes (24, -120).
Spot FromTopLeft(float x, float y, Vec2 size) {
    return At(Anchor::TopLeft, {x, -y}, size);
}

// Returns the grid's node, which is what the rooms, facilities and classroom keep as the parent
// for their units. The insets run left, top, right, bottom.
SceneObject& AddUnitArea(RectTransform& parent, Insets insets) {
    auto& grid = AddRect(parent, "Units", Fill(insets)).Node().Add<Layout>(LayoutKind::Grid, 6);
    grid.cellSize = Vec2(UnitSize);
    grid.alignment = Anchor::TopLeft;
    return grid.Node();
}

// Sets no size of its own, unlike the other templates here: the grid that holds the unit gives it
// its cell size. The index label keeps clear of the right and bottom edges, where the small points
// label sits.
void BuildUnit(SceneObject& root) {
    RectTransform& square = RectTransform::Of(root);
    auto& unit = root.Add<Bench::Unit>();
    unit.stateColors = StateColors;
    unit.stateIndicator = AddShape(square, Fill(), Grey, 12);
    unit.indexLabel = AddTitle(square, Fill({.right = 10, .bottom = 14}), {}, 36);
    unit.rehabPointsLabel = AddText(square, At(Anchor::BottomRight, {-2, 0}, {30, 26}), {}, 20);
}

// Fills a task row with its colours, labels and buttons. The click handlers are bound to the
// `Task` on this same root, so every row that is stamped out cancels or completes its own task.
void BuildTaskRow(SceneObject& root) {
    RectTransform& row = RectTransform::Of(root);
    row.SetSize({540, 76});
    auto& task = root.Add<Bench::Task>();
    task.baseColor = Cream;
    task.fightColor = Color::Hex(0xFFB3B3);
    task.rehabilitationColor = Color::Hex(0xD9C6F5);
    // Reaches 5 past the row on each side and is added before the background, which covers its
    // middle and leaves just a rim of gold visible.
    task.outline = AddShape(row, Fill(Insets::All(-5)), Gold, 20).Node();
    task.background = AddShape(row, Fill(), Cream, 16);
    task.needLabel = AddText(row, FromTopLeft(16, 4, {340, 38}), {}, 28, Ink, Anchor::Left);
    task.indexLabel = AddText(row, FromTopLeft(16, 38, {340, 32}), {}, 24, SoftInk, Anchor::Left);

    // The buttons are placed from the right edge: the other one covers 10 to 82, this one starts
    // at 90, which leaves a gap of 8.
    Button& cancel = AddButton(row, At(Anchor::Right, {-90, 0}, {72, 64}), {}, Red, Sprite::Named("hud/cross"));
    cancel.OnClick += {&task, &Bench::Task::CancelTask};
    task.cancelButton = cancel.Node();
    Button& complete = AddButton(row, At(Anchor::Right, {-10, 0}, {72, 64}), {}, Green, Sprite::Named("hud/check"));
    complete.Node().SetName("Complete");
    complete.OnClick += {&task, &Bench::Task::CompleteTask};
}

void BuildRoomObject(SceneObject& root) {
    RectTransform& line = RectTransform::Of(root);
    line.SetSize({170, 26});
    root.Add<Bench::RoomObject>().label = AddText(line, Fill(), {}, 22, Cream, Anchor::Left);
}

// Three sheets of 175 with gaps of 8 take 541 of the 550 that the spawner's row offers. Below the
// heading 214 units remain, enough for eight lines of 26.
void BuildRoomObjectsPanel(SceneObject& root) {
    RectTransform& sheet = RectTransform::Of(root);
    sheet.SetSize({175, 250});
    auto& panel = root.Add<Bench::RoomObjectsPanel>();
    panel.label = AddText(sheet, FromTopLeft(0, 0, {170, 34}), {}, 26, Gold, Anchor::Left);
    panel.container = AddColumn(sheet, Fill({.top = 36}), 0, Anchor::TopLeft).Node();
    panel.objectPrefab = Template::Define("Bench Room Object", BuildRoomObject);
}

// Adds the component to the given node, which may carry several of them, and returns a plain
// pointer for a `singleObjects` list. The node keeps the component, so the list must not delete
// it.
SingleNeedObject* AddNeedObject(SceneObject& parent, const std::string& name, NeedsTypes need) {
    auto& object = parent.Add<SingleNeedObject>();
    object.objectName = name;
    object.needsTypes = {need};
    return &object;
}

/// `reserved` is kept free at the bottom.
Bench::Room& AddRoom(RectTransform& screen, const Spot& spot, const std::string& name, const std::string& configId,
                     float reserved = 0) {
    RectTransform& card = AddCard(screen, spot);
    auto& room = card.Node().Add<Bench::Room>();
    room.roomName = name;
    room.config = &Configs::Get<PrisonRoomConfig>(configId);
    room.roomLabel = AddText(card, FromTopLeft(24, 10, {300, 48}), Plain(name), 36, Ink, Anchor::Left);
    // The units start below the room's label and stop above the reserved strip, so a room with
    // annexes passes 160 and a plain one passes nothing.
    room.container = AddUnitArea(card, {24, 64, 24, reserved});
    return room;
}

// Annexes stand side by side in the strip that AddRoom reserves. At a width of 298, indexes 0 to 3
// start at 20, 330, 640 and 950, and the last ends at 1248, inside the yard's 1270. Their top is
// at 22 + 130 = 152, just under the reserved 160.
RectTransform& AddAnnex(Bench::Room& room, int index, float width) {
    const Spot spot = At(Anchor::BottomLeft, {20 + index * (width + 12), 22}, {width, 130});
    return AddShape(RectTransform::Of(room.Node()), spot, Sand, 16).Rectangle();
}

Label& AddCaption(RectTransform& annex, const std::string& text) {
    return AddText(annex, FromTopLeft(14, 6, {170, 36}), Plain(text), 26, Ink, Anchor::Left);
}

// The number of buildings so far is the new one's index, so it has to be read before the building
// is pushed at the end. The order of the calls is therefore the order from left to right.
Bench::RoomBuilding& AddFacility(Bench::Room& room, const std::string& name, NeedsTypes need) {
    RectTransform& annex = AddAnnex(room, Count(room.buildings), 298);
    auto& building = annex.Node().Add<Bench::RoomBuilding>();
    building.buildingName = name;
    building.needs = {need};
    building.buildingLabel = AddCaption(annex, name);
    building.container = AddUnitArea(annex, {14, 50, 14, 0});
    building.closeLabel = AddText(annex, At(Anchor::TopRight, {-12, -6}, {100, 36}), Plain("Closed"), 24, Red).Node();
    building.buildButton = AddButton(annex, At(Anchor::Bottom, {0, 12}, {200, 72}), Plain("Build"), Orange);
    building.buildButton->OnClick += {&building, &Bench::RoomBuilding::Build};
    room.buildings.push_back(&building);
    return building;
}

// Takes index 0 outright, which fits the cells because they have no facilities; a facility in the
// same room would start at the same place.
Bench::RehabilitationObject& AddClassroom(Bench::Room& room) {
    RectTransform& annex = AddAnnex(room, 0, 400);
    AddCaption(annex, "Rehabilitation");
    auto& classroom = annex.Node().Add<Bench::RehabilitationObject>();
    classroom.unitsContainer = AddUnitArea(annex, {14, 50, 14, 0});
    classroom.objectRoom = room;
    return classroom;
}

// Creates the rooms and records each in the provider, through which the rest of the bench reaches
// them. The facilities' single objects are components of the yard's node, not of the annex,
// although their lists belong to the buildings.
Bench::RoomObjectProvider& AddRooms(RectTransform& screen) {
    auto& provider = screen.Node().Add<Bench::RoomObjectProvider>();
    Bench::Room& cells = AddRoom(screen, FromTopLeft(24, 120, {800, 420}), "Cells", "cells", 160);
    cells.roomObjects = {"Beds", "Toilets"};
    cells.singleObjects = {AddNeedObject(cells.Node(), "Mop", NeedsTypes::CleanUp),
                           AddNeedObject(cells.Node(), "Razor", NeedsTypes::Shave)};
    provider.cellsRoom = cells;

    Bench::Room& yard = AddRoom(screen, FromTopLeft(24, 560, {1270, 420}), "Yard", "yard", 160);
    yard.singleObjects = {AddNeedObject(yard.Node(), "Book", NeedsTypes::Book),
                          AddNeedObject(yard.Node(), "Guitar", NeedsTypes::Guitar)};
    // Unlike the three facilities after it, this one is marked as built from the start, and it
    // lists a room object rather than a single one.
    Bench::RoomBuilding& barbells = AddFacility(yard, "Barbells", NeedsTypes::Barbells);
    barbells.builtAtStart = true;
    barbells.roomObjects = {"Bandages"};
    AddFacility(yard, "Boxing", NeedsTypes::PunchingBag).singleObjects = {
        AddNeedObject(yard.Node(), "Gloves", NeedsTypes::PunchingBag)};
    AddFacility(yard, "Basketball", NeedsTypes::BasketBall).singleObjects = {
        AddNeedObject(yard.Node(), "Ball", NeedsTypes::BasketBall)};
    AddFacility(yard, "Telephones", NeedsTypes::CallOnPhone).singleObjects = {
        AddNeedObject(yard.Node(), "Card", NeedsTypes::CallOnPhone)};
    provider.yardRoom = yard;

    provider.kitchenRoom = AddRoom(screen, FromTopLeft(844, 120, {450, 200}), "Kitchen", "kitchen");
    provider.kitchenRoom->roomObjects = {"Trays"};
    provider.registryRoom = AddRoom(screen, FromTopLeft(844, 340, {450, 200}), "Registry", "registry");
    return provider;
}

// Defines the templates that the spawner stamps out and gives it the containers to put them in.
// The task list ends at 20 + 790 = 810, just above the object sheets at 820.
Bench::ObjectsSpawner& AddSpawner(RectTransform& screen) {
    auto& spawner = screen.Node().Add<Bench::ObjectsSpawner>();
    spawner.unitPrefab = Template::Define("Bench Unit", BuildUnit);
    spawner.taskPrefab = Template::Define("Bench Task", BuildTaskRow);
    spawner.roomObjectsPanelPrefab = Template::Define("Bench Room Objects", BuildRoomObjectsPanel);
    spawner.roomObjectsContainer = AddRow(screen, FromTopLeft(1340, 820, {550, 250}), 8, Anchor::TopLeft).Node();
    RectTransform& list = AddRect(screen, "Tasks", FromTopLeft(1330, 20, {560, 790}));
    list.clipsChildren = true;
    // The list clips its children, so the top inset of 8 keeps the first row's outline whole. The
    // gap of 11 holds the outlines of two neighbours, 5 each, with 1 to spare.
    spawner.needsContainer = AddColumn(list, Fill({.top = 8}), 11, Anchor::Top).Node();
    return spawner;
}

Bench::CapacityView& AddCapacity(RectTransform& screen) {
    auto& view = screen.Node().Add<Bench::CapacityView>();
    view.label = AddTitle(screen, FromTopLeft(540, 20, {220, 84}), {}, 52, Gold);
    view.addButton = AddButton(screen, FromTopLeft(770, 20, {270, 84}), Plain("Add cell"), Green);
    return view;
}

// Shows one chip per state. The state's value is the index into StateColors, so the colours must
// follow the order of the enum and cover all of it. Eight chips of 151 with gaps of 8 take 1264 of
// the 1270.
void AddLegend(RectTransform& screen) {
    RectTransform& row = AddRow(screen, FromTopLeft(24, 1002, {1270, 54}), 8);
    for (const Bench::UnitState state : EnumValues<Bench::UnitState>()) {
        RectTransform& chip = AddShape(row, Sized(151, 48), StateColors[static_cast<int>(state)], 14).Rectangle();
        AddText(chip, Fill(Insets::Sides(6, 0)), Plain(EnumName(state)), 22);
    }
}

} // namespace

void BuildNeedsBenchScene() {
    RectTransform& root = Canvas::Create("Needs Bench").Rectangle();
    AddShape(root, Fill(), Navy, 1);
    // The board has a fixed size, which the positions below rely on, while the navy background
    // behind it fills the whole canvas.
    RectTransform& screen = AddRect(root, "Board", Sized(1920, 1080));
    AddTitle(screen, FromTopLeft(30, 20, {500, 84}), Plain(SceneNames::NeedsBench), 52, Color::White(), Anchor::Left);
    AddLegend(screen);

    auto& bench = screen.Node().Add<Bench::NeedsSystemTestInitializer>();
    bench.config = &Configs::Get<Bench::PrisonConfig>();
    bench.fightConfig = &Configs::Get<FightTaskGenerationConfig>();
    bench.needsSystem = screen.Node().Add<NeedsSystem>();
    bench.needsSystem->config = &Configs::Get<NeedsGenerationConfig>();
    bench.provider = AddRooms(screen);
    // Needs the provider from the line above, since the classroom is built into the cells' card.
    bench.rehabilitationObjects = {&AddClassroom(*bench.provider->cellsRoom)};
    bench.spawner = AddSpawner(screen);
    bench.capacityView = AddCapacity(screen);
    AddButton(screen, FromTopLeft(1060, 20, {234, 84}), Plain("Restart"), Red).OnClick +=
        {&bench, &Bench::NeedsSystemTestInitializer::Restart};
}

} // namespace Content
