/*
 * Furnishes the media room around one axis, with two sofas that face a television over a cabinet
 * on the east wall. The television, its two disc devices and the game pads are children of that
 * cabinet, so they share its coordinates and move with it. FurnishMediaRoom hands seats, pads and
 * spots to the MediaRoomController. That controller, the cells' controller and the room's object
 * and door must exist beforehand.
 */
#include "content/items/GamePadModel.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/Prison.h"
#include "content/prison/amenities/Amenities.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"
#include "platform/particles/ParticleEmitter.h"
#include "player/devices/DiscDevice.h"
#include "player/devices/DiscDeviceAnimator.h"
#include "player/devices/TV.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/MediaRoomController.h"

namespace Content {
namespace {

using FloorPlan::HalfWall;
using FloorPlan::Media;

// East and South are the inner faces of those walls. Middle is the z that the sofas, the rug, the
// cabinet and the player's start share, so a change to it moves the whole arrangement.
constexpr float East = Media.east - HalfWall, South = Media.south + HalfWall, Middle = 21.5f;
constexpr int SeatsPerSofa = 4;
constexpr float SeatWidth = 0.85f, CabinetHeight = 0.8f;

/// Its origin is on the line of spots from which it is sat on.
Spots AddSofa(SceneObject& room, float x, Color color) {
    // With 4 seats of 0.85, Half is 1.7. The model lies behind the origin, from z = -1.05 to
    // -0.32, so the spots at z = 0 are on free floor in front of the cushions. Turned by 90, the
    // sofa faces the east wall.
    constexpr float Half = SeatsPerSofa * SeatWidth / 2;
    SceneObject& sofa = AddProp(room, "Sofa", {x, 0, Middle}, 90, [color](MeshBuilder& m) {
        m.Paint(color.Shaded(0.8f))
            .Span({-Half, 0.06f, -1.05f}, {Half, 0.3f, -0.34f})
            .Span({-Half, 0.3f, -1.05f}, {Half, 0.85f, -0.9f}, 0.05f);
        m.MirrorX([&] { m.Span({Half, 0.04f, -1.05f}, {Half + 0.22f, 0.66f, -0.32f}, 0.07f); });
        m.Paint(color).Row(SeatsPerSofa, {SeatWidth, 0, 0}, [&] {
            m.Span({-Half, 0.29f, -0.85f}, {SeatWidth - Half, 0.45f, -0.32f}, 0.05f)
                .Span({-Half, 0.45f, -0.93f}, {SeatWidth - Half, 0.95f, -0.76f}, 0.07f);
        });
    });
    // Starts half a seat in from the end, at 0.425 - 1.7 = -1.275, so that the spots fall on the
    // middles of the cushions: -1.275, -0.425, 0.425 and 1.275.
    return AddSpotRow(sofa, "Seat", {SeatWidth / 2 - Half, 0, 0}, {SeatWidth, 0, 0}, SeatsPerSofa);
}

// Has nothing to do with the CabinetModel in Supplies.cpp, which takes a width and a colour; both
// are local to their files, and so are their different CabinetHeights. The devices and pads are
// placed by this one's height, so it must stay the height of the top.
void CabinetModel(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Block({0, 0, 0.3f}, {3.6f, CabinetHeight, 0.6f}, 0.02f);
    m.Row(4, {0.86f, 0, 0}, [&] {
        m.Paint(Paints::Wood)
            .Panel({-1.29f, 0.4f, 0.605f}, {0.78f, 0.6f})
            .Paint(Paints::Token)
            .Box({-1.29f, 0.6f, 0.61f}, {0.16f, 0.03f, 0.03f});
    });
    m.MirrorX([&] {
        m.Paint(Paints::Ink).Block({2.2f, 0, 0.25f}, {0.5f, 1.45f, 0.45f}, 0.03f);
        // The rings sit at z = 0.48, just ahead of the box's front at 0.475, so that they are not
        // lost in its surface.
        for (auto [y, radius] : {std::pair(0.45f, 0.18f), std::pair(0.88f, 0.15f), std::pair(1.22f, 0.08f)}) {
            m.Paint(Paints::Chrome)
                .Ring({2.2f, y, 0.48f}, radius * 0.75f, radius, Math::Forward, 10)
                .Disc({2.2f, y, 0.48f}, radius * 0.25f, Math::Forward, 6);
        }
    });
}

// The screen is a part of its own, so that a change of material leaves the frame alone. It lies
// 0.005 in front of the frame, and it starts with the dark material, as a television that is off.
TV& AddTelevision(SceneObject& wall) {
    SceneObject& set = AddDecor(wall, "Television", {0, 2.1f, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Ink).Box({0, 0, 0.06f}, {3.2f, 1.9f, 0.12f}, 0.04f);
    });
    auto& tv = set.Add<TV>();
    tv.mesh = AddPart(set, "Screen", {0, 0, 0.125f}, 0, [](MeshBuilder& m) {
                  m.Panel({}, {3, 1.7f});
              }).Get<MeshRenderer>();
    tv.offMaterial = Material({.color = Color::Hex(0x141824), .isUnlit = true});
    tv.noiseMaterial = Material({.picture = Sprite::Named("tv/noise"), .isUnlit = true, .scroll = {7.3f, 11.9f}});
    tv.mesh->SetMaterial(tv.offMaterial);
    tv.effect = set.AddChild("Flicker", {0, 0, 0.2f})
                    .Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Glow,
                                                           .colors = {Color::Hex(0xBFE3FF, 0.12f)},
                                                           .rate = 4,
                                                           .loops = true,
                                                           .size = {0.8f, 1.4f},
                                                           .speed = {0, 0.1f},
                                                           .area = {2.4f, 1.2f, 0}});
    tv.filmAudioSources = {&AddSound(set.AddChild("Film Sound"), "TV Film")};
    tv.gameAudioSources = {&AddSound(set.AddChild("Game Sound"), "TV Game")};
    return tv;
}

// Both devices are built here and share one TV, with `type` choosing looks, titles and side. The
// console is at x = 1.2 and the film player at -1.2; their pictures stand 0.52 nearer to the
// middle, at 0.68 and -0.68. AddSupplies later goes by `discType` to tell the two apart.
void AddDevice(SceneObject& wall, TV& tv, DiscType type) {
    const bool isGame = type == DiscType::Game;
    const Color trim = isGame ? Paints::Money : Paints::Danger;
    SceneObject& object = AddPart(
        wall, isGame ? "Game Console" : "Film Player", {isGame ? 1.2f : -1.2f, CabinetHeight, 0.34f}, 0,
        [&](MeshBuilder& m) {
            m.Paint(isGame ? Paints::White : Paints::Chrome).Block({}, {0.7f, 0.2f, 0.44f}, 0.03f);
            m.Glow(trim).Panel({0, 0.16f, 0.222f}, {0.6f, 0.02f}).Disc({0.26f, 0.08f, 0.222f}, 0.03f, Math::Forward, 8);
        });
    SceneObject& drawer = AddPart(object, "Drawer", {-0.08f, 0.08f, 0.06f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Ink).Box({}, {0.36f, 0.05f, 0.34f});
    });
    // The disc is a child of the drawer, so it moves along when the drawer does. It starts hidden,
    // since there is no disc in a new device.
    AddPart(drawer, "Disc", {0, 0.03f, 0}, 0, [trim](MeshBuilder& m) {
        m.Paint(trim).Ring({}, 0.03f, 0.14f, Math::Up, 12);
    }).SetActive(false);
    AddPicture(wall, {object.LocalPosition().x + (isGame ? -0.52f : 0.52f), CabinetHeight + 0.16f, 0.4f}, 0,
               Sprite::Emoji(isGame ? "🎮" : "🎬"), 0.28f);

    auto& device = object.Add<DiscDevice>();
    device.discType = type;
    device.title = {"Amenities", isGame ? "gameConsole" : "filmPlayer"};
    device.commandTitle = {"Amenities", "insertDisc"};
    device.tvObject = tv;
    device.animator = object.Add<DiscDeviceAnimator>();
    // Reaches through the pointer set in the line before, so the two cannot be swapped.
    device.animator->animator = object.Add<Animator>("DiscDevice");
    device.offScreenTarget = AddMarker(object, {0, 0.45f, 0});
    device.highlighter = MakeAimable(object, {0.9f, 0.6f, 0.7f}, {0, 0.2f, 0.05f});
}

void Decorate(SceneObject& room) {
    // The rug lies 0.008 above the floor and its inner field another 0.004 higher, because flat
    // panels in one plane would flicker through each other.
    AddDecor(room, "Rug", {12.6f, 0.008f, Middle}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Token)
            .Panel({}, {2.6f, 4.2f}, Math::Up)
            .Paint(Paints::Teal)
            .Panel({0, 0.004f, 0}, {2.3f, 3.9f}, Math::Up);
    });
    AddProp(room, "Popcorn Cart", {13.2f, 0, South + 0.45f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Danger).Block({}, {0.8f, 0.9f, 0.6f}, 0.03f).Block({0, 1.5f, 0}, {0.9f, 0.14f, 0.7f}, 0.05f);
        m.Paint(Paints::White).Row(3, {0.26f, 0, 0}, [&] { m.Panel({-0.26f, 0.45f, 0.305f}, {0.12f, 0.8f}); });
        // One rod is enough for the four corner posts, as it is mirrored in both x and z.
        m.MirrorXZ([&] { m.Rod({0.36f, 0.9f, 0.26f}, {0.36f, 1.5f, 0.26f}, 0.02f, 4); });
        m.Faceted().Paint(0xFFE9A8).Dome({0, 0.9f, 0}, {0.35f, 0.36f, 0.25f}, 9);
    });
    AddProp(room, "Plant", {14.2f, 0, 24.3f}, 0, Models::PottedPlant);
    AddPoster(room, {10.4f, 2.2f, South}, 0, {"Amenities", "posterFilm"}, Sprite::Emoji("🍿"), Paints::Danger);
    AddPoster(room, {11.8f, 2.2f, South}, 0, {"Amenities", "posterGame"}, Sprite::Emoji("👾"), Paints::Purple);
}

} // namespace

void FurnishMediaRoom(PrisonParts& prison) {
    SceneObject& object = prison.ObjectOf(Media);
    MediaRoomController& room = *prison.media;
    Decorate(object);
    // The seats of the sofa nearer to the screen come first in the list, followed by those of the
    // one behind it, 8 in total.
    room.seats = AddSofa(object, 12.1f, Color::Hex(0xE2604C));
    for (SceneObject* seat : AddSofa(object, 9.8f, Color::Hex(0xF0A83C))) room.seats.push_back(seat);

    // The cabinet has to come before the television and the devices, which are added to it as
    // their parent.
    SceneObject& wall = AddProp(object, "Cabinet", {East, 0, Middle}, 270, CabinetModel);
    // Its box takes in the devices on top, so it must not stop the aim.
    wall.FindDescendant("Solid")->SetLayer(GameLayers::Blocker);
    TV& tv = AddTelevision(wall);
    AddDevice(wall, tv, DiscType::Film);
    AddDevice(wall, tv, DiscType::Game);
    // The x of a pad also turns it: the three lie at 165, 180 and 195 degrees, fanned out along
    // the top of the cabinet.
    for (float x : {-0.3f, 0.0f, 0.3f})
        room.gamepads.push_back(
            &AddPart(wall, "Game Pad", {x, CabinetHeight + 0.035f, 0.42f}, 180 + x * 50, GamePadModel));

    room.playerStartPoint = AddSpot(object, "Player Start", {7, 0, Middle}, 90);
    // Gives two rows of 4 points, 1.25 apart along z. The second row is 0.8 further east and
    // shifted by 0.2, so nobody stands exactly behind another.
    AddStandingPoints(*room.idleStateContext, AddSpotGrid(object, "Standing Point", {7.2f, 0, 20.2f}, {0, 0, 1.25f}, 4,
                                                          {0.8f, 0, 0.2f}, 2, 90));
    // Makes 5 by 4 places, so 20 prisoners can wait, turned by 270 to look west. The area gets the
    // room's door and the cells' controller along with them.
    const Spots waiting =
        AddSpotGrid(object, "Waiting Point", {6.5f, 0, 18.75f}, {0, 0, 0.85f}, 5, {0.7f, 0, 0}, 4, 270);
    room.toCellsArea = AddCollectionArea(object, waiting, prison.DoorOf(Media), *prison.cellsRoom);
}

} // namespace Content
