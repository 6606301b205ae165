/*
 * Registers a template for each kind of item: wish objects, shelf goods, food, workshop goods,
 * weapons and clothes. A definition stores a function that fills in a scene object, and the item's
 * name ties the template to its model, its title and its analytics id. The shared path runs from
 * DefineWishObject or DefinePooledItem through DefineItem to MakeCarriable, and each layer adds
 * its components before it calls the `finish` of the layer above. AddItemModel is the single
 * lookup from a name to a mesh, and the bounds of that mesh set the collider and the marker. The
 * configs must be available before DefineItemTemplates runs, since it reads them to learn which
 * food, products and weapons exist.
 */
#include "content/items/Items.h"

#include <algorithm>

#include "characters/suits/SuitTypes.h"
#include "content/items/ItemModels.h"
#include "content/kit/Paints.h"
#include "content/sounds/Sounds.h"
#include "foundation/GameLayers.h"
#include "foundation/config/Configs.h"
#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/FactoryConfig.h"
#include "foundation/config/production/FoodsConfig.h"
#include "foundation/config/production/MediaConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "foundation/tracking/MovementTracker.h"
#include "foundation/weapons/Weapon.h"
#include "needs/bindings/SingleNeedObject.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/animation/Animator.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/SpriteRenderer.h"
#include "player/interaction/ObjectHighligher.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Dart.h"
#include "player/objects/Disc.h"
#include "player/objects/FactoryResourcesContainer.h"
#include "player/objects/FixedPositionTarget.h"
#include "player/objects/Food.h"
#include "player/objects/Guitar.h"
#include "player/objects/Parcel.h"
#include "player/objects/ShampooParticleController.h"
#include "player/objects/Supplies.h"
#include "player/objects/Tray.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "world/armory/ArmoryWeapon.h"
#include "world/collection/FixedPlaceCollectableObject.h"
#include "world/collection/PoolableCollectableObject.h"
#include "world/collection/TrayCollectableObject.h"
#include "world/wardrobe/Hat.h"
#include "world/workshop/FactoryMaterial.h"

namespace Content {
namespace {

namespace Name = ItemTemplates;
using ItemModels::BoundsOf;

// ClothesOf puts this in front of a suit id and AddItemModel cuts it off again, so both must use
// the same text, with its final space.
constexpr std::string_view ClothesPrefix = "Clothes ";

/// "Toilet Paper" is "toilet_paper" in the texts and to the analytics.
std::string IdOf(std::string name) {
    // Changes letter for letter and keeps the length. Digits become underscores too, and nothing
    // is put between joined words, so "FilmDisc" would give "filmdisc".
    for (char& letter : name) letter = std::isalpha(letter) ? std::tolower(letter) : '_';
    return name;
}

// Builds the mesh anew on each call, and throws if the item has no model.
MeshBuilder ModelOf(const std::string& item) {
    MeshBuilder mesh;
    AddItemModel(mesh, item);
    return mesh;
}

// Gives the part a scene object and a mesh of its own, so that it can be moved or hidden apart
// from the rest. The position is relative to `parent`.
SceneObject& AddPart(SceneObject& parent, const std::string& name, ItemModels::Model model, Vec3 position = {}) {
    SceneObject& part = parent.AddChild(name, position);
    MeshBuilder mesh;
    model(mesh);
    mesh.AddTo(part);
    return part;
}

/// Everything that a carried object needs but its looks and its title.
template <class Item>
Item& MakeCarriable(SceneObject& root, HoldingInHandType holdType, Bounds bounds) {
    // A flat thing needs some body, to be aimed at and not to fall through the floor.
    constexpr float LeastSize = 0.06f;
    // Weapons, factory materials and products go on a layer of their own for things that can't be
    // aimed at. A new item type is aimable unless it is added here.
    constexpr bool IsAimable =
        !std::is_same_v<Item, Weapon> && !std::is_same_v<Item, FactoryMaterial> && !std::is_same_v<Item, ProductObject>;
    root.SetLayer(IsAimable ? GameLayers::Item : GameLayers::UnaimableItem);

    Item& item = root.Add<Item>();
    if constexpr (std::is_same_v<Item, Ball>) {
        // The radius is half the height of the model, and no centre is passed, so a ball has to be
        // modelled around its origin.
        item.colliderComponent = root.Add<SphereCollider>(bounds.Extents().y);
    } else {
        // The minimum holds for each side by itself: a disc 0.3 wide and 0.02 thick gets a box 0.3
        // wide and 0.06 thick, still centred on the model.
        item.colliderComponent = root.Add<BoxCollider>(glm::max(bounds.Size(), Vec3(LeastSize)), bounds.Center());
    }
    item.rigidbodyComponent = root.Add<Rigidbody>(true);
    item.movementTracker = root.Add<MovementTracker>();
    item.highlighter = ObjectHighligher::AddTo(root);
    item.audioSource = AddSound(root, "Drop");
    item.holdingInHandType = holdType;
    item.pickUpCommandLabel = {"Items", "take"};

    // The marker floats 0.04 above the model, but the height is capped for tall things: a top at
    // 0.2 puts it at 0.24, and a top at 0.9 puts it at 0.54 instead of 0.94.
    const Vec3 above{0, std::min(bounds.max.y, 0.5f) + 0.04f, 0};
    SceneObject& marker = root.AddChild("Marker", above);
    item.offScreenTarget = marker.Add<ObjectOffScreenTarget>();
    // The follower gets the same offset that the marker has as a child, so it keeps the marker at
    // that height over the item.
    auto& follower = marker.Add<FixedPositionTarget>();
    follower.target = root;
    follower.offset = above;
    follower.pickableObject = item;
    return item;
}

/// Defines a carried object named as its model and its title are. `finish` adds what is its own.
template <class Item>
void DefineItem(const std::string& name, HoldingInHandType holdType, std::function<void(Item&)> finish = {}) {
    // Everything is captured by value, because the stored function is run after this call's
    // arguments are gone.
    Template::Define(name, [=](SceneObject& root) {
        const MeshBuilder mesh = ModelOf(name);
        Item& item = MakeCarriable<Item>(root, holdType, BoundsOf(mesh));
        item.title = {"Items", IdOf(name)};
        item.AnaliticsID = IdOf(name);
        // These two are drawn part by part.
        if constexpr (!std::is_same_v<Item, Book> && !std::is_same_v<Item, CleanUpTools>) mesh.AddTo(root);
        // Comes last, so that it finds the components, the title and the id in place and may
        // change them. It is empty for items that have nothing to add.
        if (finish) finish(item);
    });
}

template <class Item>
void DefineWishObject(const std::string& name, HoldingInHandType holdType, NeedsTypes need,
                      std::function<void(Item&)> finish = {}) {
    // Passes its own work as the `finish` of DefineItem and runs the caller's inside it, after the
    // need object has been set up.
    DefineItem<Item>(name, holdType, [=](Item& item) {
        SceneObject& root = item.Node();
        root.Add<FixedPlaceCollectableObject>();
        auto& needObject = root.Add<SingleNeedObject>();
        needObject.needsTypes = {need};
        needObject.objectName = name;
        if (finish) finish(item);
    });
}

template <class Item>
void DefinePooledItem(const std::string& name, HoldingInHandType holdType, std::function<void(Item&)> finish = {}) {
    DefineItem<Item>(name, holdType, [=](Item& item) {
        // The word `template` is required here because the type of `item` depends on the template
        // parameter.
        item.Node().template Add<PoolableCollectableObject>();
        if (finish) finish(item);
    });
}

/// `columns` by two, at that height.
std::vector<SceneObject*> AddSlots(SceneObject& root, int columns, Vec3 spacing) {
    std::vector<SceneObject*> slots;
    for (int i = 0; i < columns * 2; ++i) {
        // The columns are centred on x = 0 and the two rows lie at z = 0.5 and -0.5, before
        // scaling. The division i / columns is meant to drop the remainder. With 3 columns and a
        // spacing of {0.14, 0.057, 0.14}, slot 0 is at {-0.14, 0.057, 0.07} and slot 5 at {0.14,
        // 0.057, -0.07}. As y is 1, spacing.y is the height itself.
        const Vec3 cell{i % columns - (columns - 1) / 2.0f, 1, 0.5f - i / columns};
        slots.push_back(&root.AddChild("Slot", cell * spacing));
    }
    return slots;
}

void DefineWishObjects() {
    using enum HoldingInHandType;
    // The `using enum` brings in enumerators with the same names as some classes, so here a plain
    // Book is the way of holding and ::Book is the class.
    DefineWishObject<::Book>(Name::Book, Book, NeedsTypes::Book, [](::Book& book) {
        // The cover and the page are children of the spine and are modelled from it, so they turn
        // about the book's edge. The full model from DefineItem serves only for the bounds here,
        // and these parts are what is drawn.
        SceneObject& spine = AddPart(book.Node(), "Spine", ItemModels::BookBack, {ItemModels::BookSpineX, 0, 0});
        AddPart(spine, "Cover", ItemModels::BookCover);
        AddPart(spine, "Page", ItemModels::BookPage).SetActive(false);
        book.animator = book.Node().Add<Animator>("Book");
        book.sfxAudioSource = AddSound(book.Node(), "Page Turn");
    });
    DefineWishObject<::Guitar>(Name::Guitar, Guitar, NeedsTypes::Guitar, [](::Guitar& guitar) {
        guitar.sfxAudioSource = AddSound(guitar.Node(), "Guitar");
        guitar.effect =
            guitar.Node()
                .AddChild("Notes", {0, -0.3f, 0.12f})
                .Add<ParticleEmitter>(ParticleSettings{.sprite = Sprite::Named("hud/note"),
                                                       .colors = {Paints::Token, Paints::Pink, Paints::Glass},
                                                       .rate = 3,
                                                       .loops = true,
                                                       .lifetime = {1.2f, 1.8f},
                                                       .size = {0.12f, 0.2f},
                                                       .speed = {0.3f, 0.5f},
                                                       .direction = Math::Forward,
                                                       .spread = 60,
                                                       .gravity = -0.7f});
    });
    DefineWishObject<::Ball>(Name::Ball, Ball, NeedsTypes::BasketBall, [](::Ball& ball) {
        ball.sfxAudioSource = AddSound(ball.Node(), "Ball Bounce");
        // MakeCarriable has already added the rigidbody by the time this runs.
        ball.rigidbodyComponent->bounciness = 0.65f;
        ball.rigidbodyComponent->drag = 0.4f;
    });
    DefineWishObject<::CleanUpTools>(Name::CleanUpTools, CleanUpTools, NeedsTypes::CleanUp, [](::CleanUpTools& tools) {
        // Each tool hangs in a container that marks its place. The mop is modelled around its
        // grip, so its container is raised by the height of the grip to bring its foot down to the
        // level of the bucket's place.
        tools.bucketContainer = tools.Node().AddChild("Bucket Place");
        tools.mopContainer = tools.Node().AddChild("Mop Place", {0, ItemModels::MopGripHeight, 0});
        tools.bucket = AddPart(*tools.bucketContainer, "Bucket", ItemModels::Bucket);
        tools.mop = AddPart(*tools.mopContainer, "Mop", ItemModels::Mop);
        tools.sweepingAudioSource = AddSound(tools.Node(), "Sweeping");
    });
    DefineWishObject<BoxingGloves>(Name::BoxingGloves, Clothes, NeedsTypes::PunchingBag);
    DefineWishObject<TelephoneCard>(Name::TelephoneCard, Glasses, NeedsTypes::CallOnPhone);
    DefineWishObject<DartBox>(Name::DartBox, Paper, NeedsTypes::Darts);
    DefineWishObject<Razor>(Name::Razor, Glasses, NeedsTypes::Shave);
}

void DefineShelfGoods() {
    using enum HoldingInHandType;
    const std::pair<const char*, MedicalType> medicines[] = {{Name::StomachRelief, MedicalType::StomachRelief},
                                                             {Name::HeadacheRelief, MedicalType::HeadacheRelief},
                                                             {Name::PepperOintment, MedicalType::PepperOintment},
                                                             {Name::Ethanol, MedicalType::Ethanol}};
    for (const auto& [name, type] : medicines) {
        // The type is copied into the function, since the array it comes from is gone once this
        // function returns.
        DefinePooledItem<Medical>(name, Paper, [type = type](Medical& medicine) { medicine.medicalType = type; });
    }
    DefinePooledItem<Bandages>(Name::Bandages, Paper);
    DefinePooledItem<::Paper>(Name::Paper, Paper);
    DefinePooledItem<Towel>(Name::Towel, Clothes);
    DefinePooledItem<Disc>(Name::FilmDisc, Glasses, [](Disc& disc) {
        disc.discType = DiscType::Film;
        // The config is looked up when a disc is built, not when its template is defined, and the
        // disc keeps only a pointer to it.
        disc.config = &Configs::Get<MediaConfig>("film");
    });
    DefinePooledItem<Disc>(Name::GameDisc, Glasses, [](Disc& disc) {
        disc.discType = DiscType::Game;
        disc.config = &Configs::Get<MediaConfig>("game");
    });
    DefinePooledItem<Shampoo>(Name::Shampoo, Paper);
    DefinePooledItem<Shampoo>(Name::LuxuryShampoo, Paper, [](Shampoo& shampoo) {
        shampoo.shampooType = ShampooType::Luxury;
        auto& sparkle = shampoo.Node().Add<ShampooParticleController>();
        sparkle.shampoo = shampoo;
        sparkle.particles = shampoo.Node()
                                .AddChild("Sparkles")
                                .Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Sparkle,
                                                                       .colors = {Paints::Token, Paints::White},
                                                                       .rate = 5,
                                                                       .loops = true,
                                                                       .size = {0.04f, 0.08f},
                                                                       .endScale = 0,
                                                                       .speed = {0.03f, 0.1f},
                                                                       .area = {0.2f, 0.26f, 0.2f}});
    });
}

void DefineCanteenItems() {
    DefineItem<Tray>(Name::Tray, HoldingInHandType::Tray, [](Tray& tray) {
        tray.Node().Add<TrayCollectableObject>();
        // Six places for food. The height of 0.057 is the tray's bottom, 0.012 thick, plus the
        // 0.045 by which a helping rests below its centre.
        tray.containers = AddSlots(tray.Node(), 3, {0.14f, 0.057f, 0.14f});
    });
    // The config decides which dishes exist, and each prefab's name must also be in Foods(). The
    // food type is copied, so that the function doesn't depend on the loop's variable.
    for (const FoodSettings& kind : Configs::Get<FoodsConfig>().foodSettings) {
        for (const Template& dish : kind.foodPrefabs) {
            DefinePooledItem<Food>(dish.Name(), HoldingInHandType::Paper, [type = kind.foodType](Food& food) {
                food.foodType = type;
                // New food is out of the pool a moment before it is on a tray.
                food.Node().SetLocalPosition({0, -50, 0});
            });
        }
    }
}

void DefineWorkshopItems() {
    for (const FactoryConfig* machine : Configs::All<FactoryConfig>())
        DefineItem<ProductObject>(machine->productPrefab.Name(), HoldingInHandType::Paper);
    // The rack isn't carriable, so it skips DefineItem and gets no item component. Its ten slots
    // span x from -0.336 to 0.336 in two rows at z = 0.09 and -0.09.
    Template::Define(Name::ProductRack, [](SceneObject& root) {
        ModelOf(Name::ProductRack).AddTo(root);
        root.Add<FactoryResourcesContainer>().containers = AddSlots(root, 5, {0.168f, 0.09f, 0.18f});
    });
    Template::Define(Name::FactoryMaterial, [](SceneObject& root) {
        // One item stands for all four materials, so the bounds are fixed instead of being
        // measured from a mesh. Without DefineItem, no title or analytics id is set here.
        auto& material =
            MakeCarriable<FactoryMaterial>(root, HoldingInHandType::Clothes, Bounds::Around({}, {0.5f, 0.2f, 0.28f}));
        root.Add<PoolableCollectableObject>();
        // Adds a view that starts hidden, so a new material shows nothing until one of its views
        // is switched on. The return type is spelled out because a deduced one would drop the
        // reference.
        const auto addView = [&](FactoryType type) -> SceneObject& {
            SceneObject& view = root.AddChild(EnumName(type));
            MeshBuilder mesh;
            AddRawMaterialModel(mesh, type);
            mesh.AddTo(view);
            view.SetActive(false);
            return view;
        };
        material.woodView = addView(FactoryType::Wood);
        material.metalView = addView(FactoryType::Steal);
        material.chipView = addView(FactoryType::Chip);
        material.plasticView = addView(FactoryType::Plastic);
    });
}

template <class Item>
void DefineClothes(BodyPartType slot, HoldingInHandType holdType) {
    for (const std::string& id : SuitTypes::Of(slot)) {
        // These ids stand for wearing nothing, as with the empty model of ShoesNone. BoundsOf
        // reads the first vertex of a mesh, so an empty model must not get that far.
        if (id.ends_with("None") || id.ends_with("Nacked")) continue;
        Template::Define(Name::ClothesOf(id), [=](SceneObject& root) {
            const MeshBuilder mesh = ModelOf(Name::ClothesOf(id));
            mesh.AddTo(root);
            Item& item = MakeCarriable<Item>(root, holdType, BoundsOf(mesh));
            // The title names only the slot, so all hats share one title, while the analytics id
            // keeps the exact suit id.
            item.title = {"Items", IdOf(EnumName(slot))};
            item.AnaliticsID = id;
            item.bodyPartType = slot;
            root.Add<PoolableCollectableObject>();
        });
    }
}

// Defines two templates from one config, one for the hand and one for the armory. `config` is
// captured by reference and `hitSound` as a pointer, so both must outlive the templates; the
// callers pass an entry of ArmoryConfig and string literals.
void DefineWeapon(const WeaponConfig& config, int damage, const char* hitSound) {
    const std::string name = config.handPrefab.Name();
    Template::Define(name, [=, &config](SceneObject& root) {
        const MeshBuilder mesh = ModelOf(name);
        const Bounds bounds = BoundsOf(mesh);
        mesh.AddTo(root);
        Weapon& weapon = MakeCarriable<Weapon>(root, HoldingInHandType::Weapon, bounds);
        // MakeCarriable has given the weapon a collider, but it starts switched off.
        weapon.colliderComponent->SetEnabled(false);
        weapon.title = config.title;
        weapon.AnaliticsID = config.id;
        weapon.damage = damage;
        // At 80% of the model's height above its origin, so a weapon that reaches up to 0.6
        // strikes from 0.48.
        weapon.attackPoint = root.AddChild("Attack Point", {0, bounds.max.y * 0.8f, 0});
        weapon.hitAudioSource = AddSound(root, hitSound, false);
        weapon.missAudioSource = AddSound(root, "Swing", false);
    });

    // Upright, around its middle.
    Template::Define(config.armoryPrefab.Name(), [=, &config](SceneObject& root) {
        // Uses the name of the hand prefab, so the armory prefab needs no model under its own
        // name.
        const MeshBuilder mesh = ModelOf(name);
        const Bounds bounds = BoundsOf(mesh);
        root.SetLayer(GameLayers::Interactable);
        // The same box for each weapon, whatever its shape, reaching 0.4 above and below the root.
        root.Add<BoxCollider>(Vec3(0.34f, 0.8f, 0.3f)).SetTrigger(true);

        auto& weapon = root.Add<ArmoryWeapon>();
        // Moves the model so that its middle is at the root's height: one from -0.1 to 0.7 is
        // lowered by 0.3 and then spans -0.4 to 0.4. Only y is centred.
        SceneObject& model = root.AddChild("Model", {0, -bounds.Center().y, 0});
        weapon.weaponConfig = &config;
        weapon.meshRenderer = mesh.AddTo(model);
        weapon.highlighter = ObjectHighligher::AddTo(model);
        weapon.lockedMaterial = Material({.wash = Paints::Steel.WithAlpha(0.45f)});
        weapon.adsObject = root.AddChild("Offer Badge", {0, 0.48f, 0});
        weapon.adsObject->Add<SpriteRenderer>(Sprite::Named("hud/ad"), Vec2(0.18f)).facesCamera = true;
    });
}

void DefineWeapons() {
    const auto define = [](const char* id, int damage, const char* hitSound) {
        // An id that the armory's config lacks is passed over, and no template is defined for it.
        if (const WeaponConfig* config = Configs::Get<ArmoryConfig>().FindWeapon(id))
            DefineWeapon(*config, damage, hitSound);
    };
    define("baton", 25, "Weapon Hit");
    define("bat", 34, "Weapon Hit");
    define("pan", 34, "Pan Hit");
    define("plunger", 25, "Plunger Hit");
    define("hammer", 50, "Plunger Hit");
}

} // namespace

void DefineItemTemplates() {
    DefineWishObjects();
    DefineShelfGoods();
    DefineCanteenItems();
    DefineWorkshopItems();
    DefineWeapons();

    DefineClothes<Clothes>(BodyPartType::Body, HoldingInHandType::Clothes);
    DefineClothes<Clothes>(BodyPartType::Pants, HoldingInHandType::Clothes);
    DefineClothes<Hat>(BodyPartType::Hats, HoldingInHandType::Clothes);
    DefineClothes<Shoes>(BodyPartType::Shoes, HoldingInHandType::Clothes);
    DefineClothes<Glasses>(BodyPartType::Glasses, HoldingInHandType::Glasses);

    // It has no collectable: a parcel that was tidied away could not be replaced.
    DefineItem<Parcel>(Name::Parcel, HoldingInHandType::Clothes);
    // A dart isn't a carried item: it gets its model and its Dart component, but no collider,
    // marker or title here.
    Template::Define(Name::Dart, [](SceneObject& root) {
        ModelOf(Name::Dart).AddTo(root);
        root.Add<Dart>();
    });
}

// How far the origin must be above a surface for the model to stand on it: a lowest point at
// -0.045 gives 0.045. It builds the whole mesh to measure it, and throws if the template's name
// has no model.
float RestHeight(const Template& item) {
    return -BoundsOf(ModelOf(item.Name())).min.y;
}

void AddItemModel(MeshBuilder& mesh, const std::string& item) {
    using namespace ItemModels;
    // Clothes are told apart by their prefix and never reach the tables below. "Clothes
    // ShoesPirate" passes on "ShoesPirate".
    if (item.starts_with(ClothesPrefix)) return ItemModels::Clothes(mesh, item.substr(ClothesPrefix.size()));
    for (const auto* family : {&Pastimes(), &Supplies(), &Foods(), &Products(), &Weapons()}) {
        for (const Named& named : *family) {
            // Compares the text, not the pointers, and stops at the first match, so a name used in
            // two families would give the model of the earlier one.
            if (item == named.name) return named.model(mesh);
        }
    }
    // An unknown name fails here with its text, before an empty mesh can reach BoundsOf.
    throw std::out_of_range("There is no model of the item " + item);
}

} // namespace Content

std::string ItemTemplates::ClothesOf(const std::string& suitId) {
    // The prefix is a string_view, so it is made a string before the id is joined to it.
    return std::string(Content::ClothesPrefix) + suitId;
}
