/*
 * Adds the prison's extra sources of money: four income objects to be built on plots, and the
 * places where money bundles can lie. AddEarner makes a plot with a hidden finished model and a
 * floating pin to aim at, and AddIncomeObjects gives the four results to one controller on the
 * prison's root. AddMoneyPlaces gives a second controller its spots by room, a config and a
 * template that BuildBundle fills. The model functions draw with their front towards +z and their
 * base at y = 0.
 */
#include "content/kit/Furnishings.h"
#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Wiring.h"
#include "content/prison/Prison.h"
#include "content/prison/extras/Extras.h"
#include "foundation/config/Configs.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/config/production/RewardableConfig.h"
#include "platform/animation/Animator.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"
#include "player/interaction/ObjectHighligher.h"
#include "world/rewards/IncomeObject.h"
#include "world/rewards/IncomeObjectsController.h"
#include "world/rewards/RewardableMoney.h"
#include "world/rewards/RewardableMoneyController.h"

namespace Content {
namespace {

void CoffeeMachine(MeshBuilder& m) {
    // The cabinet's front is at z 0.35, and the panels lie at 0.355 so that they do not flicker
    // against it.
    m.Paint(Paints::DarkWood)
        .Block({}, {0.9f, 1.85f, 0.7f}, 0.04f)
        .Glow(0xFFE9C4)
        .Panel({0, 1.42f, 0.355f}, {0.74f, 0.62f});
    m.Paint(Paints::Danger)
        .Extrude({0, 1.36f, 0.36f}, {{-0.1f, -0.14f}, {0.1f, -0.14f}, {0.16f, 0.12f}, {-0.16f, 0.12f}}, 0.02f)
        .Ring({0.18f, 1.37f, 0.37f}, 0.04f, 0.075f, Math::Forward, 8);
    m.Paint(Paints::Ink)
        .Panel({-0.1f, 0.72f, 0.355f}, {0.42f, 0.42f})
        .Paint(Paints::White)
        .Cone({-0.1f, 0.52f, 0.38f}, {-0.1f, 0.68f, 0.38f}, 0.045f, 0.065f, 8);
    m.Glow(Paints::Token).Row(3, {0, 0.13f, 0}, [&] { m.Disc({0.28f, 0.62f, 0.355f}, 0.04f, Math::Forward, 6); });
}

void Arcade(MeshBuilder& m) {
    // The outline is a side view. The turn makes its x the cabinet's depth, so 0.42 is the front
    // edge of the controls, and the 0.85 of the extrusion becomes the width. The screen at z 0.105
    // sits just before the outline's 0.1.
    m.Paint(Paints::Purple).At({}, {0, -90, 0}, [&] {
        m.Extrude({},
                  {{-0.35f, 0},
                   {0.25f, 0},
                   {0.25f, 0.85f},
                   {0.42f, 0.92f},
                   {0.42f, 1},
                   {0.1f, 1.06f},
                   {0.1f, 1.6f},
                   {0.28f, 1.64f},
                   {0.28f, 1.88f},
                   {-0.35f, 1.88f}},
                  0.85f);
    });
    m.Glow(Paints::Token)
        .Panel({0, 1.76f, 0.285f}, {0.75f, 0.17f})
        .Glow(0x16204A)
        .Panel({0, 1.33f, 0.105f}, {0.68f, 0.46f});
    m.Glow(Paints::Money)
        .Row(4, {0.14f, 0, 0},
             [&] {
                 m.Panel({-0.21f, 1.46f, 0.11f}, {0.08f, 0.06f});
             })
        .Glow(Paints::Pink)
        .Panel({0.05f, 1.17f, 0.11f}, {0.14f, 0.04f});
    m.Paint(Paints::Danger)
        .Rod({-0.2f, 1, 0.3f}, {-0.2f, 1.14f, 0.3f}, 0.012f, 4)
        .Sphere({-0.2f, 1.15f, 0.3f}, 0.04f, 6);
    m.Paint(Paints::Token).Row(2, {0.13f, 0, 0}, [&] { m.Sphere({0.1f, 1.02f, 0.3f}, 0.035f, 5); });
}

void Greenhouse(MeshBuilder& m) {
    // One rib, seen from the side: base, eave, ridge, eave, base. The ribs, the long beams and the
    // roof's slope share these heights, though the glass repeats them as numbers.
    const std::vector<Vec3> arch{{0, 0.4f, -1.3f}, {0, 1.8f, -1.3f}, {0, 2.6f, 0}, {0, 1.8f, 1.3f}, {0, 0.4f, 1.3f}};
    m.Paint(Paints::Brick).Block({}, {4.2f, 0.4f, 2.7f}).Paint(0x6B4630).Panel({0, 0.405f, 0}, {4, 2.5f}, Math::Up);
    m.Paint(Paints::White).At({-2.05f, 0, 0}, [&] {
        m.Row(5, {1.025f, 0, 0}, [&] {
            for (std::size_t i = 1; i < arch.size(); ++i) m.Beam(arch[i - 1], arch[i], {0.06f, 0.06f});
        });
        // Skips the first and last points, which rest on the brick base. The beams are 4.1 long,
        // the span of five ribs 1.025 apart.
        for (std::size_t i = 1; i < 4; ++i) m.Beam(arch[i], arch[i] + Vec3(4.1f, 0, 0), {0.06f, 0.06f});
    });
    m.Paint(Paints::Glass).MirrorZ([&] { m.Beam({0, 2.6f, 0}, {0, 1.8f, 1.3f}, {4.1f, 0.02f}); });
    m.MirrorZ([&] {
        m.Row(4, {1, 0, 0}, [&] {
            m.Paint(Paints::Leaf).Ellipsoid({-1.5f, 0.85f, 0.6f}, {0.32f, 0.48f, 0.32f}, 6);
            m.Paint(Paints::Danger).Sphere({-1.6f, 0.95f, 0.88f}, 0.08f, 4).Sphere({-1.35f, 0.72f, 0.86f}, 0.08f, 4);
        });
    });
}

void SolarPanels(MeshBuilder& m) {
    // A row grows from its first item, so starting at -1.42 centres the three panels on the plot.
    // Together they are 2 x 1.42 + 1.34 = 4.18 wide, inside a plot of 4.5.
    m.Row(3, {1.42f, 0, 0}, [&] {
        m.Paint(Paints::Steel)
            .Block({-1.42f, 0, 0}, {0.14f, 1, 0.14f})
            .Paint(Paints::Concrete)
            .Block({-1.42f, 0, 0}, {0.5f, 0.15f, 0.5f});
        m.At({-1.42f, 1.1f, 0}, {35, 0, 0}, [&] {
            m.Paint(Paints::Chrome).Box({}, {1.34f, 0.06f, 2.3f}).Glow(Color::Hex(0x2C58B8), 0.3f);
            m.Row(4, {0, 0, 0.56f}, [&] {
                m.MirrorX([&] { m.Panel({0.32f, 0.035f, -0.84f}, {0.6f, 0.52f}, Math::Up); });
            });
        });
    });
}

/// A coin that shows the sign for playing a video.
void OfferPinModel(MeshBuilder& m) {
    m.Glow(Paints::Money, 0.5f)
        .Cylinder({0, 0, -0.05f}, {0, 0, 0.05f}, 0.3f, 14, 0.025f)
        .Cone({0, -0.22f, 0}, {0, -0.48f, 0}, 0.1f, 0, 4);
    // The triangle is 0.12 thick and the coin 0.1, so it stands out by 0.01 on both faces and
    // reads from either side.
    m.Glow(Paints::White).Extrude({}, {{-0.1f, -0.15f}, {0.17f, 0}, {-0.1f, 0.15f}}, 0.12f);
}

// The id is both the object's name and the key of its IncomeObjectConfig, so the two have to
// match. The plot, its solid and the finished model belong to the site, while the component, the
// pin and the aim box belong to a child.
IncomeObject* AddEarner(SceneObject& room, const char* id, Vec3 position, float yaw, Vec2 plot, const Model& model) {
    SceneObject& site = AddDecor(room, id, position, yaw, [plot](MeshBuilder& m) {
        // The concrete is 0.14 smaller and 0.01 higher than the green slab, which leaves a green
        // border 0.07 wide. Its top, 0.06, is where the finished model stands.
        m.Paint(Paints::Money)
            .Block({}, {plot.x, 0.05f, plot.y})
            .Paint(Paints::Concrete)
            .Block({}, {plot.x - 0.14f, 0.06f, plot.y - 0.14f});
    });
    // The navigation mesh is baked once, so the plot is kept clear from the start.
    AddSolid(site, Bounds::Around({0, 1, 0}, {plot.x, 2, plot.y}), GameLayers::Blocker);
    SceneObject& object = site.AddChild("Earner");
    auto& earner = object.Add<IncomeObject>();
    earner.config = &Configs::Get<IncomeObjectConfig>(id);
    earner.title = earner.config->title;
    earner.buildCommandLabel = {"Prison", "build"};
    earner.builtView = AddPart(site, "Built", {0, 0.06f, 0}, 0, model);
    // Hidden from the start, so that the plot shows just its pin until the object is built.
    earner.builtView->SetActive(false);
    // Kept 0.4 inside the plot's front edge: a depth of 3 puts it at z 1.1, a depth of 0.85 almost
    // at the middle. The coin and its point reach from 0.3 above this to 0.48 below, so their
    // middle is 0.09 lower, where the aim box is centred.
    const Vec3 pin{0, 1.35f, plot.y / 2 - 0.4f};
    earner.pinView = object.AddChild("Pin", pin);
    AddPart(*earner.pinView, "View", {}, 0, OfferPinModel).Add<Animator>("BuildPin");
    // Round the coin and its point only: a box over the whole plot stood unseen before the wall beside it, and took
    // the aim from the media room's and the wardrobe's locks there.
    MakeAimable(object, {0.65f, 0.9f, 0.65f}, pin - Vec3(0, 0.09f, 0));
    // Has to follow MakeAimable, which gives the object the collider fetched here.
    earner.interactionCollider = object.Get<BoxCollider>();
    return &earner;
}

/// The notes float at chest height, so that they stay in view as the player walks up to them.
constexpr float BundleHeight = 1.05f;

// Fills an empty root with one bundle. Notes, aim box and solid share BundleHeight and move
// together when it changes; the shadow stays on the floor.
void BuildBundle(SceneObject& root) {
    SceneObject& notes = AddPart(root, "Notes", {0, BundleHeight, 0}, 0, [](MeshBuilder& m) {
        for (float layer : {0.0f, 1.0f}) {
            m.At({0, layer * 0.11f, 0}, {18, layer * 35, 0}, [&] {
                // The paper band is 0.008 larger than the notes in height and depth, so it shows
                // by 0.004 on each side. The second wad lies 0.11 higher, just clear of the first,
                // which is 0.1 thick.
                m.Glow(Paints::Money, 0.3f)
                    .Box({}, {0.48f, 0.1f, 0.24f}, 0.012f)
                    .Paint(0xFFF1C4)
                    .Box({}, {0.1f, 0.108f, 0.248f});
                m.Paint(0x2C8A48).MirrorX([&] { m.Disc({0.15f, 0.052f, 0}, 0.05f, Math::Up, 8); });
            });
        }
    });
    notes.Add<Animator>("BuildPin");
    AddFloorShadow(root, {0.3f, 0.3f});
    auto& money = root.Add<RewardableMoney>();
    money.title = {"Amenities", "money"};
    money.commandLabel = {"Items", "take"};
    money.lookAtTarget = notes;
    MakeAimable(root, {0.8f, 0.8f, 0.8f}, {0, BundleHeight, 0});
    // Inside the aim's box. The player walks up to the notes, not through them.
    AddSolid(root, Bounds::Around({0, BundleHeight, 0}, {0.5f, 0.5f, 0.5f}), GameLayers::Door);
}

} // namespace

void AddIncomeObjects(PrisonParts& prison) {
    SceneObject &hall = prison.ObjectOf(FloorPlan::Hall), &yard = prison.ObjectOf(FloorPlan::Yard);
    prison.root->Add<IncomeObjectsController>().vendingObjects = {
        AddEarner(hall, "coffee_machine", {-4.42f, 0, 17.4f}, 90, {1.05f, 0.85f}, CoffeeMachine),
        AddEarner(hall, "arcade", {4.42f, 0, 24.3f}, 270, {1.05f, 0.85f}, Arcade),
        AddEarner(yard, "greenhouse", FloorPlan::GreenhousePlace, 0, {4.5f, 3}, Greenhouse),
        AddEarner(yard, "solar_panels", FloorPlan::SolarPanelsPlace, 0, {4.5f, 3}, SolarPanels)};
}

void AddMoneyPlaces(PrisonParts& prison) {
    // Positions are in the space of the room's own object, so they move with the room.
    const auto places = [&](const FloorPlan::Room& room, std::initializer_list<Vec3> positions) {
        Spots spots;
        for (Vec3 position : positions) spots.push_back(&AddSpot(prison.ObjectOf(room), "Money Place", position));
        return spots;
    };
    auto& money = prison.root->Add<RewardableMoneyController>();
    // Clear of the mop corner, whose tools a bundle in front of them would hide, and of the cells' doorways: a bundle
    // is solid, and one before a cell door can shut the player in.
    money.cellsRoomContainers = places(FloorPlan::Hall, {{2.5f, 0, 2.8f}, {-2.5f, 0, 18.8f}, {2.5f, 0, 18.8f}});
    money.yardRoomContainers = places(FloorPlan::Yard, {{-5.4f, 0, -7.9f}, {14.4f, 0, -9}, {-14.3f, 0, -1}});
    money.kitchenRoomContainers = places(FloorPlan::Kitchen, {{17, 0, -2.6f}});
    // BuildBundle is handed over, not called, so no bundle is placed in a room here; the
    // containers are just empty spots.
    money.rewardableMoneyPrefab = Template::Define("Money Bundle", BuildBundle);
    money.config = &Configs::Get<RewardableConfig>();
}

} // namespace Content
