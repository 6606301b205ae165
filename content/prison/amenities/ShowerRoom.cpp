/*
 * Furnishes the shower room: a row of cabins along the west wall, basins along the north one, and
 * a clothes shelf at the south. FurnishShowerRoom builds the pieces and hands cabins, basins and
 * spots to the ShowerRoomController. Water, foam and piles of clothes are made switched off, to be
 * shown by activating their objects. The controllers, the room's object and its door must exist
 * beforehand, and the clothes shelf made here is what AddSupplies later looks up.
 */
#include "content/kit/Furnishings.h"
#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/Prison.h"
#include "content/prison/amenities/Amenities.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"
#include "platform/particles/ParticleEmitter.h"
#include "world/furniture/ShowerCabin.h"
#include "world/furniture/ShowerClothesShelf.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/ShowerRoomController.h"

namespace Content {
namespace {

using FloorPlan::HalfWall;
using FloorPlan::Shower;

constexpr float West = Shower.west + HalfWall, North = Shower.north - HalfWall, South = Shower.south + HalfWall;
constexpr int CabinCount = 6;
constexpr float CabinWidth = 1.5f;
/// From where he stands back to the wall.
constexpr float CabinBack = 0.75f;
// In the cabin's own coordinates. The pipe ends here, and the sound and the water start here, so
// moving it moves them together.
constexpr Vec3 Rose{0, 2.25f, -0.1f};

// The origin is where the prisoner stands, with the wall at z = -CabinBack. The tray is 1.3 deep
// around z = -0.1, so its back edge is at -0.75, flush with the wall. Whoever changes CabinBack
// has to fit the tray again, while pipe and taps follow by themselves.
void CabinModel(MeshBuilder& m) {
    m.Paint(Paints::White).Block({0, 0, -0.1f}, {CabinWidth, 0.01f, 1.3f});
    m.Paint(Paints::Steel).Disc({0, 0.015f, -0.1f}, 0.09f, Math::Up, 8);
    m.Paint(Paints::Chrome)
        .Tube(Outlines::Bent({{0, 1.1f, 0.06f - CabinBack}, {0, 2.45f, 0.06f - CabinBack}, {0, 2.45f, Rose.z}, Rose},
                             0.14f, 2),
              0.025f, 5);
    m.Cone(Rose + Vec3(0, 0.08f, 0), Rose, 0.04f, 0.15f).Box({0, 1.1f, 0.05f - CabinBack}, {0.34f, 0.07f, 0.08f});
    for (auto [x, color] : {std::pair(-0.17f, Paints::Blue), std::pair(0.17f, Paints::Danger)})
        m.Paint(color).Sphere({x, 1.1f, 0.11f - CabinBack}, 0.055f, 6);
}

// Unlike a cabin, this has its origin at the wall and reaches 1.3 into the room.
void PartitionModel(MeshBuilder& m) {
    m.Paint(0x7FD0E8).Span({-0.035f, 0.15f, 0}, {0.035f, 1.8f, 1.25f});
    m.Paint(Paints::White)
        .Span({-0.05f, 0, 1.22f}, {0.05f, 1.86f, 1.3f})
        .Span({-0.05f, 1.8f, 0}, {0.05f, 1.86f, 1.22f});
}

// Makes an emitter that runs for as long as its object is active: it loops, starts on activation,
// and is left inactive. These two settings override the caller's. `settings` is a copy, so the
// caller may go on to change his own for the next spray.
SceneObject& AddSpray(SceneObject& parent, const char* name, Vec3 position, ParticleSettings settings) {
    settings.loops = settings.playsOnActivation = true;
    SceneObject& spray = parent.AddChild(name, position);
    spray.Add<ParticleEmitter>(std::move(settings));
    spray.SetActive(false);
    return spray;
}

ShowerCabin& AddCabin(SceneObject& room, float z) {
    // Stands CabinBack away from the wall and turned by 90, so that the model's back meets the
    // wall and the cabin opens to the east.
    SceneObject& object = AddDecor(room, "Cabin", {West + CabinBack, 0, z}, 90, CabinModel);
    auto& cabin = object.Add<ShowerCabin>();
    cabin.sfxAudioSource = AddSound(object.AddChild("Sound", Rose), "Shower");
    cabin.waterEffect = AddSpray(object, "Water", Rose,
                                 {.shape = ParticleShape::Drop,
                                  .colors = {Color::Hex(0x7FD0F5, 0.85f), Color::Hex(0xD5F2FF, 0.85f)},
                                  .rate = 70,
                                  .lifetime = {0.55f, 0.6f},
                                  .size = {0.04f, 0.08f},
                                  .speed = {1.4f, 2},
                                  .direction = -Math::Up,
                                  .spread = 24,
                                  .gravity = 7});

    // The foam hangs under the water, so that it stops when the water does.
    const auto addFoam = [&](const char* name, const ParticleSettings& settings) {
        // The parent already sits at Rose, so Rose is taken off again to put the foam at (0, 1.3,
        // 0) of the cabin. Like the water, it starts inactive, so it takes both objects to show
        // it.
        return &AddSpray(*cabin.waterEffect, name, Vec3(0, 1.3f, 0) - Rose, settings);
    };
    ParticleSettings foam{.shape = ParticleShape::Bubble,
                          .rate = 12,
                          .lifetime = {1, 1.8f},
                          .size = {0.08f, 0.2f},
                          .speed = {0.1f, 0.35f},
                          .area = {0.6f, 0.9f, 0.6f},
                          .gravity = -0.15f};
    cabin.regularEffectObjects = {addFoam("Foam", foam)};
    // The same settings are changed step by step, so the order counts. The rich foam keeps the
    // size and area of the plain one but has rate 22 instead of 12, and the glitter inherits that
    // rate along with the rest, apart from shape and colours.
    foam.rate = 22;
    foam.colors = {Paints::Pink, Color::Hex(0xD9B8FF)};
    cabin.luxuryEffectObjects = {addFoam("Rich Foam", foam)};
    foam.shape = ParticleShape::Sparkle;
    foam.colors = {Paints::Token};
    cabin.luxuryEffectObjects.push_back(addFoam("Glitter", foam));
    return cabin;
}

void BasinModel(MeshBuilder& m) {
    // The pairs are radius and height. They climb the outside of the foot and bowl to the rim at
    // 0.92, then turn inwards and come down to the bottom of the bowl at 0.8, where radius 0
    // closes it.
    m.Paint(Paints::White)
        .Lathe({0, 0, 0.27f},
               {{0.13f, 0}, {0.08f, 0.66f}, {0.24f, 0.76f}, {0.28f, 0.92f}, {0.23f, 0.92f}, {0.16f, 0.82f}, {0, 0.8f}},
               10);
    m.Paint(Paints::Chrome)
        .Tube({{0, 0.9f, 0.04f}, {0, 1.06f, 0.05f}, {0, 1.07f, 0.16f}, {0, 1.01f, 0.18f}}, 0.018f, 5);
    m.Paint(Paints::White)
        .Box({0, 1.56f, 0.02f}, {0.66f, 0.76f, 0.04f})
        .Glow(Paints::Glass, 0.5f)
        .Panel({0, 1.56f, 0.045f}, {0.56f, 0.66f});
    m.Glow(Paints::White).At({-0.08f, 1.64f, 0.05f}, {0, 0, -35}, [&] {
        m.Panel({}, {0.05f, 0.36f}).Panel({0.09f, 0, 0}, {0.02f, 0.26f});
    });
}

void AddClothesShelf(SceneObject& room) {
    SceneObject& object = AddProp(room, "Clothes Shelf", {-11.4f, 0, South}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Teal).MirrorX([&] { m.Block({1, 0, 0.22f}, {0.06f, 1.3f, 0.44f}); });
        m.Paint(Paints::Wood).Row(3, {0, 0.5f, 0}, [&] { m.Box({0, 0.25f, 0.22f}, {1.96f, 0.05f, 0.42f}); });
    });
    auto& shelf = object.Add<ShowerClothesShelf>();
    shelf.prisonerTransform = AddSpot(object, "Dressing Point", {0, 0, 1}, 180);
    // The boards are 0.05 thick and centred at 0.25, 0.75 and 1.25, so their tops are at 0.275,
    // 0.775 and 1.275. The piles take the upper two, 4 to a board, and the lowest stays free. A
    // change to the boards must be repeated here.
    shelf.clothesObjects = AddSpotGrid(object, "Pile", {-0.72f, 0.775f, 0.22f}, {0.48f, 0, 0}, 4, {0, 0.5f, 0}, 2);
    for (SceneObject* pile : shelf.clothesObjects) {
        AddPart(*pile, "Clothes", {}, 0, [](MeshBuilder& m) {
            m.Paint(Paints::Jumpsuit.Shaded(0.9f))
                .Block({}, {0.36f, 0.08f, 0.3f}, 0.03f)
                .Paint(Paints::Jumpsuit)
                .Block({0.01f, 0.08f, 0}, {0.32f, 0.08f, 0.28f}, 0.03f);
        });
        // The clothes are a child of the pile's spot, so hiding the spot hides them, and showing a
        // pile is a matter of activating its entry in `clothesObjects`.
        pile->SetActive(false);
    }
}

void Decorate(SceneObject& room) {
    AddDecor(room, "Drain And Puddles", {-12, 0.008f, 23}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Steel).Panel({-1.2f, 0, 0.1f}, {0.2f, 8.8f}, Math::Up);
        m.Paint(0x8FD6F2).Disc({0, 0, 1.3f}, 0.45f).Disc({0.4f, 0, 1.6f}, 0.28f).Disc({-0.3f, 0, -2}, 0.34f);
    });
    // Placed at z = 0, so the rods can use the room's South and North as they are and run from
    // wall to wall.
    AddDecor(room, "Water Main", {West + 0.1f, 3.25f, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Blue)
            .Rod({0, 0, South}, {0, 0, North}, 0.06f)
            .Paint(Paints::Danger)
            .Rod({0, 0.17f, South}, {0, 0.17f, North}, 0.045f);
    });
    AddProp(room, "Wet Floor Cone", {-12.6f, 0, 27.3f}, 0, Models::TrafficCone);
    // Square in the corner, so that nothing falls behind it.
    AddProp(room, "Bin", {Shower.east - HalfWall - 0.28f, 0, North - 0.28f}, 270, Models::Bin);
    AddPoster(room, {Shower.east - HalfWall, 2.2f, 25.4f}, 270, LocalizedString("Prison", "posterWash"),
              Sprite::Emoji("🧼"), Paints::Blue);
    AddDecor(room, "Vent", {-11.4f, 2.8f, South}, 0, Models::Vent);
}

} // namespace

void FurnishShowerRoom(PrisonParts& prison) {
    SceneObject& object = prison.ObjectOf(Shower);
    ShowerRoomController& room = *prison.shower;
    Decorate(object);
    AddClothesShelf(object);
    for (int cabin = 0; cabin < CabinCount; ++cabin) {
        // Cabins are counted from the north wall: the first is centred 0.75 from it and the sixth
        // 8.25. A partition goes up on the south side of each, so neighbours share one and the
        // first cabin has the wall itself on its north side.
        const float z = North - CabinWidth * (cabin + 0.5f);
        room.showerCabins.push_back(&AddCabin(object, z));
        AddProp(object, "Partition", {West, 0, z - CabinWidth / 2}, 90, PartitionModel);
    }
    room.washbasins = AddSpotRow(object, "Washbasin Point", {-11.4f, 0, North - 0.95f}, {1.4f, 0, 0}, 4);
    // The basins take their x from the spots, so the two rows cannot drift apart. Position() is
    // used as a place inside the room, which fits because the room's object has no offset of its
    // own.
    for (const SceneObject* spot : room.washbasins)
        AddProp(object, "Washbasin", {spot->Position().x, 0, North}, 180, BasinModel);

    room.playerStartPoint = AddSpot(object, "Player Start", {-7, 0, 21.5f}, 270);
    room.prisonerTransform = AddSpot(object, "Serving Point", {-10, 0, 21.3f}, 110);
    AddDecor(object, "Bath Mat", {-10, 0.01f, 21.3f}, 0,
             [](MeshBuilder& m) { m.Paint(Paints::Token).Disc({}, 0.6f, Math::Up, 16); });
    // Makes 20 places, 5 along x by 4 along z. The queue is also given the serving point's
    // position, written out again here as for the mat, so the three must be moved together.
    const Spots line = AddSpotGrid(object, "Queue Place", {-9.6f, 0, 23.75f}, {0.85f, 0, 0}, 5, {0, 0, 0.85f}, 4);
    room.queueController = AddQueue(object, line, {-10, 0, 21.3f});
    // Another 20 places, for those who are done, near the east side and turned by 90 to look that
    // way.
    const Spots waiting =
        AddSpotGrid(object, "Waiting Point", {-6.5f, 0, 20.9f}, {0, 0, 0.72f}, 4, {-0.75f, 0, 0}, 5, 90);
    room.toCellsArea = AddCollectionArea(object, waiting, prison.DoorOf(Shower), *prison.cellsRoom);
}

} // namespace Content
