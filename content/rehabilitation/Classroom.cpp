/*
 * Builds the rehabilitation classroom inside a room the prison already has: furniture and wall
 * pictures, the pulpit, the board with the stage in front of it, and the controller of the games.
 * Small modelling functions draw around their own origin, and the Add functions place the results
 * in the room. BuildRehabilitation is the entry point and ties the parts together by filling the
 * fields of one RehabilitationObject. The game controller gets no link to that object here; both
 * simply stand in the scene, where AddPrison of the game scene looks them up.
 */
#include "content/rehabilitation/Classroom.h"

#include "characters/staff/PlayerNPC.h"
#include "content/characters/Characters.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/Prison.h"
#include "content/rehabilitation/MiniGames.h"
#include "content/sounds/Sounds.h"
#include "foundation/config/Configs.h"
#include "foundation/config/minigames/RehabilitationGameConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "needs/rehabilitation/game/RehabilitationGameContainer.h"
#include "needs/rehabilitation/game/RehabilitationGameController.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "needs/rehabilitation/minigames/RaycastClickSystem.h"
#include "platform/audio/AudioListener.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/rendering/Camera.h"
#include "player/devices/Pulpit.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/doors/DoorAutoclose.h"
#include "world/rooms/CellsRoomController.h"

namespace Content {
namespace {

constexpr FloorPlan::Room Room = FloorPlan::Rehabilitation;
// The inner faces of the walls, half a wall's thickness inside the room's edges. What is placed
// with these constants follows the floor plan; plain numbers, such as the rug's z of 28.2 or the
// pulpit's place, do not.
constexpr float West = Room.west + FloorPlan::HalfWall, East = Room.east - FloorPlan::HalfWall;
constexpr float South = Room.south + FloorPlan::HalfWall, North = Room.north - FloorPlan::HalfWall;
constexpr float Middle = Room.Center().x;
constexpr float BoardHeight = 2.0f;

// The posters and the pulpit take their words from the same set of texts as the mini-games'
// descriptions.
LocalizedString Text(const std::string& entry) {
    return {"Rehabilitation", entry};
}

// Modelled around its centre, looking along +z. The writing surface is 0.04 deep around z = 0.03,
// so it ends at 0.05; AddStage counts on that when it puts the stage 0.06 from the wall.
void Board(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Box({0, 0, 0.02f}, {3.3f, 2.14f, 0.04f}, 0.015f);
    m.Paint(0x2F5D50).Box({0, 0, 0.03f}, {3.14f, 1.98f, 0.04f});
    m.Paint(Paints::Wood).Box({0, -1.08f, 0.08f}, {3.3f, 0.04f, 0.16f}, 0.01f);
    m.Paint(Paints::Blue).Block({-1.2f, -1.06f, 0.1f}, {0.18f, 0.05f, 0.07f}, 0.01f);
    m.Paint(Paints::White).Row(2, {0.14f, 0, 0}, [&] { m.Rod({1, -1.045f, 0.1f}, {1.1f, -1.045f, 0.12f}, 0.012f); });
}

void Lectern(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Block({}, {0.6f, 0.08f, 0.5f}, 0.02f);
    m.Paint(Paints::Wood).Block({0, 0.08f, 0}, {0.44f, 0.9f, 0.34f}, 0.03f);
    m.Paint(Paints::Token).Cylinder({0, 0.65f, 0.16f}, {0, 0.65f, 0.185f}, 0.11f, 14);
    // The sloping top has a frame of its own, so the open book is written as if it lay flat and
    // tilts with the top.
    m.At({0, 1.03f, 0}, {-16, 0, 0}, [&] {
        m.Paint(Paints::DarkWood).Box({}, {0.68f, 0.06f, 0.5f}, 0.02f);
        m.Paint(Paints::Danger).Box({0, 0.036f, 0}, {0.46f, 0.012f, 0.32f});
        m.Paint(Paints::White).MirrorX([&] { m.Box({0.108f, 0.052f, 0}, {0.205f, 0.025f, 0.29f}, 0.008f); });
    });
}

void Bookcase(MeshBuilder& m) {
    m.Paint(Paints::Wood).Block({0, 0, -0.16f}, {1.6f, 1.7f, 0.04f});
    m.MirrorX([&] { m.Block({0.8f, 0, 0}, {0.05f, 1.7f, 0.36f}); });
    m.Row(4, {0, 0.55f, 0}, [&] { m.Block({}, {1.6f, 0.05f, 0.36f}); });
    constexpr Color Spines[] = {Paints::Danger, Paints::Blue, Paints::Token, Paints::Leaf, Paints::Purple};
    // Nine books to a shelf: i % 9 is the column and i / 9 the shelf. Book 10 stands in column 1
    // of shelf 1, at x = -0.51 and y = 0.6, in colour (30 + 1) % 5 = 1, blue, and is 0.3 + 0.04 *
    // 2 = 0.38 tall. The tallest are 0.42, which fits the 0.5 between two boards.
    for (int i = 0; i < 27; ++i) {
        m.Paint(Spines[(i * 3 + i / 9) % 5])
            .Block({-0.66f + 0.15f * (i % 9), 0.05f + 0.55f * (i / 9), 0}, {0.12f, 0.3f + 0.04f * (i * 7 % 4), 0.24f});
    }
}

void Globe(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Cone({}, {0, 0.12f, 0}, 0.26f, 0.05f).Rod({}, {0, 0.8f, 0}, 0.035f);
    m.Paint(Paints::Blue).Sphere({0, 1.05f, 0}, 0.28f, 12);
    m.Paint(Paints::Grass)
        .Ellipsoid({0.08f, 1.14f, 0.13f}, {0.15f, 0.13f, 0.13f}, 8)
        .Ellipsoid({-0.12f, 0.98f, 0.12f}, {0.11f, 0.15f, 0.13f}, 8);
    m.Paint(Paints::Token).Torus({0, 1.05f, 0}, 0.32f, 0.015f, Math::Forward, 16, 4);
}

void Decorate(SceneObject& room) {
    AddDecor(room, "Rug", {Middle, 0, 28.2f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Teal).Disc({0, 0.01f, 0}, 1.5f, Math::Up, 24);
        m.Paint(Paints::White).Ring({0, 0.014f, 0}, 1.2f, 1.3f, Math::Up, 24);
    });
    // Things face +z when not turned, so the bookcase and clock at the south wall take 0, while
    // the posters take 180 on the north wall and 270 on the east one.
    AddProp(room, "Bookcase", {6.2f, 0, South + 0.2f}, 0, Bookcase);
    AddProp(room, "Globe", {West + 0.6f, 0, 28.5f}, 90, Globe);
    AddProp(room, "Plant", {East - 0.45f, 0, North - 0.45f}, 0, Models::PottedPlant);
    AddProp(room, "Plant", {West + 0.45f, 0, North - 0.45f}, 40, Models::PottedPlant);
    AddDecor(room, "Clock", {6.2f, 2.6f, South}, 0, Models::Clock);
    AddPoster(room, {1.3f, 2.3f, North}, 180, Text("posterChance"), Sprite::Emoji("🌱"), Paints::Leaf);
    AddPoster(room, {East, 1.9f, 27}, 270, Text("posterLearn"), Sprite::Emoji("💡"), Paints::Blue);
}

Pulpit& AddPulpit(SceneObject& room) {
    // In front of the class and beside the teacher's place, its face to the bench, and walked up to past the end of
    // the bench, not through the class.
    SceneObject& desk = AddPart(room, "Pulpit", {1.7f, 0, 31.7f}, 104, Lectern);
    AddFloorShadow(desk, {0.6f, 0.5f});
    // Within the aim's box, so that it never takes the aim.
    AddSolid(desk, Bounds::Around({0, 0.55f, 0}, {0.6f, 1.1f, 0.5f}));
    auto& pulpit = desk.Add<Pulpit>();
    pulpit.title = Text("pulpit");
    pulpit.commandLabel = Text("start");
    // Wider than the solid box by 0.05 in x and z and taller by 0.1, and from the same floor
    // level. A change to one box has to keep this order of sizes.
    pulpit.highlighter = MakeAimable(desk, {0.7f, 1.2f, 0.55f}, {0, 0.6f, 0});
    pulpit.offScreenTarget = AddMarker(desk, {0, 1.35f, 0});
    return pulpit;
}

/// The camera looks over the heads of the class.
RehabilitationGameContainer& AddStage(SceneObject& room) {
    AddDecor(room, "Board", {Middle, BoardHeight, North}, 180, Board);
    // One centimetre in front of the writing surface and turned as the board is, so the stage's
    // own +z points into the room.
    SceneObject& stage = AddSpot(room, "Stage", {Middle, BoardHeight, North - 0.06f}, 180);
    auto& container = stage.Add<RehabilitationGameContainer>();
    container.gameContainer = stage.AddChild("Game");
    // The container has to be there first, as its cameraZMin is the mount's distance. The turn of
    // 180 makes the mount look back at the board.
    container.cameraTransform = stage.AddChild("Camera Mount", {0, 0.3f, container.cameraZMin}, {5.5f, 180, 0});
    return container;
}

void AddGameController(SceneObject& room) {
    SceneObject& object = room.AddChild("Rehabilitation Game");
    auto& game = object.Add<RehabilitationGameController>();
    game.gameConfig = &Configs::Get<RehabilitationGameConfig>();
    game.raycastClickSystem = object.Add<RaycastClickSystem>();
    // The layer on which BuildCard puts the cards. A card on another layer would get no clicks.
    game.raycastClickSystem->clickableLayer = LayerMask::Of({GameLayers::Clickable});
    game.gameCamera = object.AddChild("Stage Camera").Add<Camera>();
    game.gameCamera->Node().Add<AudioListener>();
    game.gameCamera->SetFieldOfView(48);
    // Camera and listener share this node, so both stay off until it is activated and do not
    // compete with the player's own.
    game.gameCamera->Node().SetActive(false);
    game.correctAudioSource = AddSound(object, "Correct", false);
    game.wrongAudioSource = AddSound(object, "Wrong", false);
}

} // namespace

void BuildRehabilitation(PrisonParts& prison) {
    DefineMiniGameTemplates();
    SceneObject& room = prison.ObjectOf(Room);
    Decorate(room);

    auto& object = room.Add<Rehabilitation::RehabilitationObject>();
    object.room = prison.cellsRoom;
    object.door = prison.DoorOf(Room);
    // Looked up on the door's node, so the door has to be set before.
    object.doorAutoclose = object.door->Node().Get<DoorAutoclose>();
    object.area = Room.Box();
    // The bench is made for the object's own prisonersCount, so that number sets how many seats
    // there are.
    object.seats = AddBench(room, {Middle + 0.8f, 0, 30.4f}, 0, object.prisonersCount, Paints::Wood);
    object.pulpit = AddPulpit(room);
    object.gameContainer = AddStage(room);
    object.player = AddPlayerAvatar(AddSpot(room, "Teacher", {Middle - 1.8f, 0, North - 0.4f}, 160));
    object.player->Node().SetActive(false);
    AddGameController(room);
}

} // namespace Content
