/*
 * Builds the wardrobe room: racks of clothes along two walls, a changing spot with a mirror, and
 * the queue that waits for its turn out in the hall. Ids are picked per body part, turned into
 * item templates and handed to shelves with two places each. The west wall carries the issued
 * clothes and the east wall the special ones. FurnishWardrobe ties the results to the
 * WardrobeObject and to the prison's cells room, whose controller has to exist by then.
 */
#include "characters/suits/SuitTypes.h"
#include "content/items/Items.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/Prison.h"
#include "content/prison/amenities/Amenities.h"
#include "platform/core/Lists.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/places/QueueController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/wardrobe/ClothesObject.h"
#include "world/wardrobe/ClothesShelf.h"
#include "world/wardrobe/ClothesShelfController.h"
#include "world/wardrobe/WardrobeObject.h"

namespace Content {
namespace {

using FloorPlan::HalfWall;
using FloorPlan::Wardrobe;
using namespace SuitTypes;
using Ids = std::vector<std::string>;

// Inner faces of the walls, half a wall in from the plan's edges. A rack placed on the edge itself
// would stand inside the wall.
constexpr float West = Wardrobe.west + HalfWall, East = Wardrobe.east - HalfWall, North = Wardrobe.north - HalfWall;
// The board heights are those of the upper faces: AddRack builds down from them, while shelves and
// stock stand on them.
constexpr float LowBoard = 0.62f, HighBoard = 1.32f, RackWidth = 1.4f;
// The rug, the mirror's x and the point where the prisoner changes all follow from this.
constexpr Vec3 ChangingSpot{-2.5f, 0, 29.4f};

Ids IssueOf(BodyPartType slot) {
    if (slot == BodyPartType::Body) return {BodyPrison, BodyPrisonLines};
    if (slot == BodyPartType::Pants) return {PantsPrison, PantsPrisonLines};
    return {ShoesGeneralDark, ShoesGeneralLight};
}

// Takes all ids of the slot and drops the endings and the helmet named below, then whatever
// IssueOf gives for the same slot, so an issued piece is not offered as a special one too. IssueOf
// has no case for hats or glasses, so for those the last test compares against the shoe ids.
Ids SpecialsOf(BodyPartType slot) {
    Ids ids = Of(slot);
    std::erase_if(ids, [&](const std::string& id) {
        return id.ends_with("None") || id.ends_with("Nacked") || id.ends_with("NonPrison") || id == HatsWorkingHelmet ||
               Contains(IssueOf(slot), id);
    });
    return ids;
}

std::vector<Template> Pieces(const Ids& ids) {
    std::vector<Template> pieces;
    for (const std::string& id : ids) pieces.emplace_back(ItemTemplates::ClothesOf(id));
    return pieces;
}

std::vector<Template> Displays(const Ids& ids, const char* title, const char* emoji) {
    std::vector<Template> displays;
    for (const Template& piece : Pieces(ids)) {
        // Pieces keeps the order of the ids, and one display is added per pass, so the number of
        // displays so far is the index of this piece's id.
        const std::string& id = ids[displays.size()];
        // Capturing by value copies the id and the template into the builder, which therefore does
        // not depend on `ids` outliving this call. The title and emoji are copied as bare
        // pointers, so they must be string literals or live as long.
        displays.push_back(Template::Define("Display Of " + id, [=](SceneObject& root) {
            MeshBuilder m;
            AddItemModel(m, piece.Name());
            m.AddTo(root);
            auto& display = root.Add<ClothesObject>();
            display.title = {"Items", title};
            // Reads display.title, so the title has to be set first.
            display.spawnableSuitData = {{display.title, Sprite::Emoji(emoji), id}, piece};
            display.pickUpCommandLabel = {"Items", "take"};
            display.analyticsID = id;
            display.highlighter = MakeAimable(root, {0.6f, 0.55f, 0.4f});
        }));
    }
    return displays;
}

SceneObject& AddRack(SceneObject& room, Vec3 position, float yaw, Color frame, Color back) {
    SceneObject& rack = AddProp(room, "Rack", position, yaw, [=](MeshBuilder& m) {
        m.Paint(back).Block({0, 0, 0.02f}, {RackWidth, 2, 0.04f});
        m.Paint(frame).MirrorX([&] { m.Block({RackWidth / 2, 0, 0.23f}, {0.06f, 2, 0.46f}); });
        // The cupboard's top is the low board. The cap is 1.5 wide, which is also the distance
        // between racks in AddShelves, so neighbouring caps meet.
        m.Block({0, 0, 0.22f}, {RackWidth, LowBoard, 0.44f})
            .Box({0, HighBoard - 0.025f, 0.22f}, {RackWidth, 0.05f, 0.44f})
            .Block({0, 2, 0.25f}, {RackWidth + 0.1f, 0.08f, 0.5f});
        m.Paint(frame.Shaded(0.82f)).MirrorX([&] { m.Panel({0.34f, 0.32f, 0.445f}, {0.58f, 0.42f}); });
    });
    // Its box takes in the clothes, so it must not stop the aim.
    rack.FindDescendant("Solid")->SetLayer(GameLayers::Blocker);
    return rack;
}

/// Two stands on one of a rack's boards.
template <class ShelfKind>
ShelfKind& AddShelf(SceneObject& rack, float board, std::vector<Template> objects) {
    SceneObject& object = AddDecor(rack, "Shelf", {0, board, 0.25f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Chrome).MirrorX([&] {
            m.Lathe({0.34f, 0, -0.02f}, {{0.1f, 0}, {0.012f, 0.03f}, {0.012f, 0.26f}}, 6);
        });
    });
    auto& shelf = object.Add<ShelfKind>();
    shelf.objects = std::move(objects);
    // Places at x = -0.34 and 0.34, straight above the two chrome stands, and 0.02 over their
    // tips.
    shelf.containers = AddSpotRow(object, "Slot", {-0.34f, 0.28f, 0}, {0.68f, 0, 0}, 2);
    return shelf;
}

ClothesShelf& AddIssueShelf(SceneObject& room, float z, BodyPartType slot, const char* title, const char* emoji) {
    SceneObject& rack = AddRack(room, {West, 0, z}, 90, Paints::Steel, Paints::Chrome);
    AddPicture(rack, {0, 2.35f, 0.02f}, 0, Sprite::Emoji(emoji), 0.45f);
    AddDecor(rack, "Stock", {0, LowBoard, 0.24f}, 0, [slot](MeshBuilder& m) {
        m.Paint(slot == BodyPartType::Shoes ? Paints::Wood : Paints::Jumpsuit).Row(3, {0.43f, 0, 0}, [&] {
            // Three folded pieces to a pile, each 0.095 thick at steps of 0.11 and shifted by
            // 0.008, so the pile shows gaps and looks hand stacked.
            m.Row(3, {0.008f, 0.11f, 0}, [&] { m.Block({-0.44f, 0, 0}, {0.36f, 0.095f, 0.3f}); });
        });
    });
    auto& shelf = AddShelf<ClothesShelf>(rack, HighBoard, Displays(IssueOf(slot), title, emoji));
    // Over the first of its two pieces, either of which will do: over the middle, it left one guessing which.
    shelf.offScreenTarget = shelf.containers.front()->AddChild("Marker", {0, 0.32f, 0.1f}).Add<ObjectOffScreenTarget>();
    return shelf;
}

// Unlike Displays, this hands over the plain item templates without a ClothesObject around them,
// so the command label is set on the shelf instead.
RewardablePickableClothesShelf& AddAccessoryShelf(SceneObject& rack, float board, BodyPartType slot) {
    auto& shelf = AddShelf<RewardablePickableClothesShelf>(rack, board, Pieces(SpecialsOf(slot)));
    shelf.rewardableLabel = {"Items", "take"};
    return shelf;
}

ClothesShelfController& AddShelves(SceneObject& room) {
    using enum BodyPartType;
    auto& c = room.Add<ClothesShelfController>();
    c.prisonBodyShelf = AddIssueShelf(room, 26.7f, Body, "body", "👕");
    c.prisonPantShelf = AddIssueShelf(room, 28.2f, Pants, "pants", "👖");
    c.prisonShoesShelf = AddIssueShelf(room, 29.7f, Shoes, "shoes", "👟");

    // The return type is spelled out because a deduced one would drop the reference.
    const auto boutique = [&](float z) -> SceneObject& {
        return AddRack(room, {East, 0, z}, 270, Paints::Token, Color::Hex(0xF3D9F0));
    };
    SceneObject &first = boutique(26.7f), &second = boutique(28.2f), &third = boutique(29.7f);
    c.rewardableBodyShelf = AddShelf<RewardableClothesShelf>(first, HighBoard, Displays(SpecialsOf(Body), "body", "👕"));
    c.rewardablePantShelf =
        AddShelf<RewardableClothesShelf>(first, LowBoard, Displays(SpecialsOf(Pants), "pants", "👖"));
    c.rewardableHatsShelf = AddAccessoryShelf(second, HighBoard, Hats);
    c.rewardableShoesShelf = AddAccessoryShelf(second, LowBoard, Shoes);
    c.rewardableGlassesShelf = AddAccessoryShelf(third, HighBoard, Glasses);
    // The third rack has one shelf, so boxes fill its low board.
    AddDecor(third, "Hat Boxes", {0, LowBoard, 0.24f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Pink)
            .Cylinder({-0.3f, 0, 0}, {-0.3f, 0.3f, 0}, 0.19f)
            .Paint(Paints::Purple)
            .Cylinder({0.28f, 0, 0}, {0.28f, 0.2f, 0}, 0.2f);
    });
    AddSign(room, {East, 2.5f, 28.2f}, 270, {"Amenities", "boutique"}, Sprite::Emoji("🎩"), Paints::Purple);
    return c;
}

void Decorate(SceneObject& room) {
    AddDecor(room, "Rug", ChangingSpot + Vec3(0, 0.01f, 0), 0, [](MeshBuilder& m) {
        m.Paint(Paints::White).Ring({}, 0.7f, 0.82f).Paint(Paints::Pink).Disc({}, 0.7f, Math::Up, 20);
    });
    AddProp(room, "Mirror", {ChangingSpot.x, 0, North - 0.12f}, 180, [](MeshBuilder& m) {
        m.Paint(Paints::Token).Extrude({0, 1.02f, 0}, Outlines::RoundedRectangle({1.1f, 2}, 0.2f), 0.08f);
        // The same depth as the frame but 0.01 further forward, so the glass shows in front of it
        // with a border of 0.08 all round.
        m.Glow(Paints::Glass, 0.5f)
            .Extrude({0, 1.02f, 0.01f}, Outlines::RoundedRectangle({0.94f, 1.84f}, 0.14f), 0.08f);
        m.Glow(Paints::White).At({-0.15f, 1.45f, 0.055f}, {0, 0, -35}, [&] {
            m.Panel({}, {0.07f, 0.6f}).Panel({0.13f, 0, 0}, {0.03f, 0.42f});
        });
    });
    AddProp(room, "Stool", {-3.6f, 0, North - 0.35f}, 0, Models::Stool);
}

} // namespace

void FurnishWardrobe(PrisonParts& prison) {
    SceneObject& room = prison.ObjectOf(Wardrobe);
    Decorate(room);
    auto& wardrobe = room.Add<WardrobeObject>();
    wardrobe.prisonerTransform = AddSpot(room, "Changing Point", ChangingSpot, 180);
    wardrobe.clothesShelfController = AddShelves(room);
    wardrobe.roomDoor = prison.DoorOf(Wardrobe);
    prison.cellsRoom->wardrobeObject = wardrobe;

    SceneObject& hall = prison.ObjectOf(FloorPlan::Hall);
    // Seven places going south from z = 23.3 to 18.2, in three files at x = -1.25, -0.4 and 0.45.
    // They belong to the hall, since prisoners wait outside the room.
    const Spots line =
        AddSpotGrid(hall, "Wardrobe Queue Place", {-1.25f, 0, 23.3f}, {0, 0, -0.85f}, 7, {0.85f, 0, 0}, 3);
    prison.cellsRoom->queueController = AddQueue(hall, line, Wardrobe.entrance.position);
}

} // namespace Content
