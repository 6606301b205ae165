/*
 * Puts the goods and tools of the prison into its rooms and hands their places to one
 * InventoryController. AddSupplies makes that controller, then AddShelves fills it with shelves of
 * several places, and AddEquipment and AddSupplies itself give it single things with one home
 * place apiece. Nearly everything stands on a cabinet whose top is at a known height, and
 * AddHomePlace turns such a surface into the spot where a thing rests. At the end the controller
 * is given the clothes shelf and the disc devices, which the furnishing of the shower room and the
 * media room has made.
 */
#include "content/prison/Supplies.h"

#include "content/items/Items.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "platform/core/Lists.h"
#include "player/devices/DiscDevice.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/collection/ObjectCollectionSystem.h"
#include "world/furniture/ShowerClothesShelf.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/RewardableShelf.h"

namespace Content {

namespace {

using namespace FloorPlan;
namespace Name = ItemTemplates;

// The two heights are those of the surfaces that goods stand on, measured from the floor. The
// models below put their tops exactly there, so model and places must change together.
constexpr float SlotWidth = 0.33f;
constexpr float CabinetHeight = 0.9f;
constexpr float UpperShelf = 1.35f;

/// Its back is at z = 0.
void CabinetModel(MeshBuilder& m, float width, Color color) {
    // The body ends 0.05 below CabinetHeight and the top fills the rest. The top is 0.05 wider
    // than `width`, so a cabinet takes up 0.025 more at both ends than its caller asks for. The
    // doors stand 0.005 proud of the front so that the two do not share a plane.
    m.Paint(color).Block({0, 0, 0.22f}, {width, CabinetHeight - 0.05f, 0.44f});
    m.Paint(Paints::White).Box({0, CabinetHeight - 0.025f, 0.24f}, {width + 0.05f, 0.05f, 0.48f}, 0.015f);
    m.MirrorX([&] {
        m.Paint(color.Shaded(1.15f)).Panel({width / 4, 0.46f, 0.445f}, {width / 2 - 0.06f, 0.66f});
        m.Paint(Paints::Chrome).Box({0.08f, 0.6f, 0.455f}, {0.03f, 0.14f, 0.03f});
    });
}

// The spot is raised above the surface by the item's rest height, so a thing whose origin is put
// on the spot stands on the surface instead of sinking into it.
SceneObject& AddHomePlace(SceneObject& parent, const Template& item, Vec3 surface, float yaw = 0) {
    return AddSpot(parent, item.Name() + " Place", surface + Math::Up * RestHeight(item), yaw);
}

/// A dresser with two rows of goods, and a picture of them on top.
template <class ShelfKind = Shelf>
ShelfKind* AddShelf(SceneObject& room, Vec3 position, float yaw, const std::vector<const char*>& goods,
                    const char* emoji, Color color) {
    // `goods` must not be empty: its first entry names the shelf, and its size is a divisor below.
    // One kind still gets 3 columns, so 6 places and a width of 1.05; four kinds get 4 columns, 8
    // places and 1.38.
    const int columns = std::max(3, Count(goods));
    const float width = SlotWidth * columns + 0.06f;
    SceneObject& object = AddSpot(room, std::string(goods.front()) + " Shelf", position, yaw);
    AddProp(object, "Cabinet", {}, 0, [&](MeshBuilder& m) { CabinetModel(m, width, color); });
    AddDecor(object, "Rack", {}, 0, [&](MeshBuilder& m) {
        m.Paint(color)
            .Span({-width / 2, CabinetHeight, 0}, {width / 2, 1.85f, 0.03f})
            .Cylinder({0, 1.98f, 0}, {0, 1.98f, 0.05f}, 0.27f, 14);
        m.Paint(Color::Lerp(color, Paints::White, 0.5f)).Panel({0, 1.33f, 0.036f}, {width - 0.1f, 0.86f});
        m.Paint(Paints::White).Box({0, UpperShelf - 0.02f, 0.15f}, {width, 0.04f, 0.28f});
        m.Glow(Paints::White).Disc({0, 1.98f, 0.056f}, 0.22f, Math::Forward, 14);
    });
    AddPicture(object, {0, 1.98f, 0.07f}, 0, Sprite::Emoji(emoji), 0.31f);

    auto& shelf = object.Add<ShelfKind>();
    for (const char* good : goods) shelf.prefabs.emplace_back(good);
    for (int slot = 0; slot < 2 * columns; ++slot) {
        const bool isUpper = slot < columns;
        // Slots fill the upper row first, centred on the cabinet: 3 columns lie at -0.33, 0 and
        // 0.33. The lower row stands further forward, 0.33 from the wall against 0.17, out from
        // under the upper board.
        const Vec3 surface(SlotWidth * (slot % columns - (columns - 1) / 2.0f), isUpper ? UpperShelf : CabinetHeight,
                           isUpper ? 0.17f : 0.33f);
        // Kinds repeat in the order of `goods`, and a place has the rest height of its own kind.
        // With four kinds in four columns, both rows of a column hold the same one.
        shelf.containers.push_back(&AddHomePlace(object, shelf.prefabs[slot % goods.size()], surface));
    }
    shelf.offScreenTarget = &AddMarker(object, {0, 1.65f, 0.3f});
    return &shelf;
}

void AddShelves(PrisonParts& prison, InventoryController& inventory) {
    SceneObject &registry = prison.ObjectOf(Registry), &shower = prison.ObjectOf(Shower),
                &media = prison.ObjectOf(Media);
    // These are the inner faces of the walls. A cabinet's back is at its own z = 0, so it stands
    // flush on such a line, turned by 180 against a north wall and by 0 against a south one.
    const float registryWall = Registry.north - HalfWall, showerWall = Shower.south + HalfWall,
                mediaWall = Media.south + HalfWall;
    inventory.medicineShelf = AddShelf(registry, {-21.4f, 0, registryWall}, 180,
                                       {Name::StomachRelief, Name::HeadacheRelief, Name::PepperOintment, Name::Ethanol},
                                       "💊", Color::Hex(0x4FB286));
    // Its kinds are not interchangeable: the right one must not run out while the wrong ones fill the shelf.
    inventory.medicineShelf->numbersLeftToRegenerate = Count(inventory.medicineShelf->containers) - 1;
    inventory.bandagesShelf =
        AddShelf(registry, {-22.9f, 0, registryWall}, 180, {Name::Bandages}, "🩹", Paints::Danger);
    inventory.paperShelf =
        AddShelf(prison.ObjectOf(Hall), {2.5f, 0, Hall.south + HalfWall}, 0, {Name::Paper}, "🧻", Paints::Blue);
    // A shelf of one kind is 1.05 wide, or 1.1 with its top, and the three here are 1.15 apart.
    // That leaves 0.05 between the tops, so a fourth column would make them overlap.
    inventory.towelsShelf = AddShelf(shower, {-6.2f, 0, showerWall}, 0, {Name::Towel}, "🛁", Paints::Teal);
    inventory.shampooShelf = AddShelf(shower, {-7.35f, 0, showerWall}, 0, {Name::Shampoo}, "🧴", Paints::Blue);
    inventory.rewardableShampooShelf =
        AddShelf<RewardableShelf>(shower, {-8.5f, 0, showerWall}, 0, {Name::LuxuryShampoo}, "✨", Paints::Purple);
    inventory.gameDiscsShelf = AddShelf(media, {6.5f, 0, mediaWall}, 0, {Name::GameDisc}, "🎮", Paints::Teal);
    inventory.dvdDiscsShelf = AddShelf(media, {7.9f, 0, mediaWall}, 0, {Name::FilmDisc}, "🎬", Paints::Danger);
}

/// The yard's equipment lies along one counter, each piece under its picture, with the guitar at its south end. It
/// stands in the security room's south-west, away from the fight club's wall: a marker over it, seen from the yard
/// through the walls, then stands over the registry's front, the way in, and not beside the fight club's door.
void AddEquipment(SceneObject& room, InventoryController& inventory) {
    constexpr float Spacing = 0.62f;
    SceneObject& wall = AddSpot(room, "Equipment", {Security.west + HalfWall, 0, 2.6f}, 90);
    AddProp(wall, "Counter", {}, 0, [](MeshBuilder& m) {
        // The counter is two cabinets, mirrored. Their bodies leave a seam of 0.02 in the middle,
        // which the wider tops cover.
        m.MirrorX([&] { m.At({0.8f, 0, 0}, [&] { CabinetModel(m, 1.58f, Paints::Steel); }); });
    });
    AddDecor(wall, "Board", {0, 1.75f, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Wood).Box({0, 0, 0.015f}, {3.2f, 0.6f, 0.03f});
        m.Glow(Paints::White, 0.6f).Row(5, {Spacing, 0, 0}, [&] {
            m.Disc({-2 * Spacing, 0, 0.036f}, 0.22f, Math::Forward);
        });
    });
    // From the south end, the nearest to the way in.
    float x = 3 * Spacing;
    // Steps north before it places, so the first call lands at 2 * 0.62 = 1.24 and the fifth at
    // -1.24, right on the five discs of the board. The order of the calls is therefore the order
    // on the counter, and a sixth would have no disc. The prefab is set first because its rest
    // height is needed for the place.
    const auto lay = [&](Template& prefab, const char* name, const char* emoji) {
        prefab = Template(name);
        x -= Spacing;
        AddPicture(wall, {x, 1.75f, 0.05f}, 0, Sprite::Emoji(emoji), 0.3f);
        return &AddHomePlace(wall, prefab, {x, CabinetHeight, 0.27f});
    };
    inventory.bookContainer = lay(inventory.bookPrefab, Name::Book, "📖");
    inventory.boxingGlovesContainer = lay(inventory.boxingGlovesPrefab, Name::BoxingGloves, "🥊");
    inventory.ballContainer = lay(inventory.ballPrefab, Name::Ball, "🏀");
    inventory.telephoneCardContainer = lay(inventory.telephoneCardPrefab, Name::TelephoneCard, "📞");
    inventory.dartBoxContainer = lay(inventory.dartBoxPrefab, Name::DartBox, "🎯");

    SceneObject& stand = AddProp(wall, "Guitar Stand", {2.05f, 0, 0.3f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Danger).Cylinder({}, {0, 0.55f, 0}, 0.28f, 12, 0.04f);
    });
    inventory.guitarPrefab = Template(Name::Guitar);
    inventory.guitarContainer = &AddHomePlace(stand, inventory.guitarPrefab, {0, 0.55f, 0});
}

} // namespace

void AddSupplies(PrisonParts& prison) {
    SceneObject& object = prison.root->AddChild("Inventory");
    object.Add<ObjectCollectionSystem>();
    auto& inventory = object.Add<InventoryController>();
    AddShelves(prison, inventory);
    AddEquipment(prison.ObjectOf(Security), inventory);

    SceneObject& corner =
        AddProp(prison.ObjectOf(Hall), "Mop Corner", {3.75f, 0, Hall.south + HalfWall}, 0, [](MeshBuilder& m) {
            m.Paint(Paints::Chrome).Block({0, 0, 0.3f}, {0.75f, 0.35f, 0.6f}, 0.04f);
        });
    // The gates lever hangs over the corner, so its poster is by the door.
    AddPoster(prison.ObjectOf(Hall), {-2.7f, 2.25f, Hall.south + HalfWall}, 0, LocalizedString("Prison", "posterTidy"),
              Sprite::Emoji("🧹"), Paints::Teal);
    inventory.cleanUpToolsPrefab = Template(Name::CleanUpTools);
    inventory.cleanUpToolsContainer = &AddHomePlace(corner, inventory.cleanUpToolsPrefab, {0, 0.35f, 0.33f});

    // In the corner, hard by the towels' shelf: a gap left between them is too narrow to stand in, and what fell
    // into it could be neither seen nor reached.
    constexpr float RazorCabinetWidth = 0.6f;
    // Turned by 270, the cabinet has its width along z, so half of it is added to the wall's face.
    // The further 0.04 makes room for the top, which sticks out by 0.025.
    SceneObject& cabinet = AddProp(prison.ObjectOf(Shower), "Razor Cabinet",
                                   {Shower.east - HalfWall, 0, Shower.south + HalfWall + RazorCabinetWidth / 2 + 0.04f},
                                   270, [](MeshBuilder& m) { CabinetModel(m, RazorCabinetWidth, Paints::Jumpsuit); });
    AddPicture(cabinet, {0, 1.75f, 0.02f}, 0, Sprite::Emoji("🪒"), 0.35f);
    inventory.razorPrefab = Template(Name::Razor);
    inventory.razorContainer = &AddHomePlace(cabinet, inventory.razorPrefab, {0, CabinetHeight, 0.27f});

    inventory.showerClothesShelf = prison.root->FindInChildren<ShowerClothesShelf>(Search::IncludeInactive);
    // The type of a device decides which of the two fields it goes to, and a second device of the
    // same type would replace the first. Before the media room is furnished the loop finds nothing
    // to assign.
    for (DiscDevice* device : prison.root->FindAllInChildren<DiscDevice>()) {
        (device->discType == DiscType::Game ? inventory.gameConsole : inventory.dvdPlayer) = device;
    }
}

} // namespace Content
