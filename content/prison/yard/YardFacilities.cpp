/*
 * Sets out the plots that the player can buy in the yard and wires up the facility on each.
 * AddFacility makes the part they share: the marked ground, the handler, a hidden view with a mat,
 * and the building's pin. The function for each facility then hangs models and solids under that
 * view, while the spots where prisoners stand mostly go on the handler's own node. The view lies
 * at that node's origin, so positions in one hold in the other. AddYardFacilities runs them in a
 * fixed order, which is also the order in which they join the room's buildable objects.
 */
#include "content/prison/yard/YardFacilities.h"

#include "content/items/Items.h"
#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/prison/yard/FacilityModels.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Image.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/facilities/BarbellsCourt.h"
#include "world/facilities/BasketballCourt.h"
#include "world/facilities/DartsObject.h"
#include "world/facilities/HorizontalBarCourt.h"
#include "world/facilities/PostBox.h"
#include "world/facilities/PunchingBagsCourt.h"
#include "world/facilities/Telephones.h"
#include "world/facilities/VendingMachine.h"
#include "world/rooms/YardRoomController.h"

namespace Content {

namespace {

/// Where a facility goes. It faces +z, which is where the player buys it from.
struct Plot {
    // Names the facility's node, and is passed on to AddBuilding.
    const char* id;
    const char* emoji;
    Vec3 position;
    // 0 faces north. Plots against the north wall use 180 to face into the yard, which puts their
    // local -z towards the wall.
    float yaw;
    // Width across, then depth from front to back, before the yaw. The darts plot, 1.7 by 3.4 and
    // turned by 90, thus takes up 3.4 m along the yard's x.
    Vec2 size;
    Color color;
    /// Of the pin, across the plot from its middle: kept off a line of sight that something else stands on.
    float pinAcross = 0;
};

/// A pin floats over the middle of its plot, at the height of a person's eyes.
constexpr float PinHeight = 1.45f;

// The wall's face on the yard side. Plots along it are 1.3 deep and centred 0.7 away, so their
// marked ground ends 5 cm short of it.
constexpr float NorthWall = FloorPlan::Yard.north - FloorPlan::HalfWall;

/// Pegged out on the ground, under the mat that the facility brings.
void MarkOut(SceneObject& object, const Plot& plot) {
    AddDecor(object, "Plot", {0, 0.007f, 0}, 0, [&](MeshBuilder& m) {
        m.Paint(0xC2A878).Panel({}, plot.size, Math::Up).Paint(Paints::White);
        for (int side = 0; side < 4; ++side) {
            // Even sides run along the width and odd ones along the depth. `out` is half of the
            // other measure, less 0.1 to keep the dashes inside the edge.
            const float length = plot.size[side % 2] - 0.2f, out = plot.size[1 - side % 2] / 2 - 0.1f;
            // Rounds to whole dashes, then stretches the step to fit. A width of 6 gives a length
            // of 5.8, so 8 steps of 0.725 with dashes of 0.435. At least two are drawn on a short
            // side.
            const int dashes = std::max(2, Math::RoundToInt(length / 0.7f));
            m.Push({}, {0, 90.0f * side, 0}).Row(dashes, {length / dashes, 0, 0}, [&] {
                m.Panel({(length / dashes - length) / 2, 0.004f, out}, {0.6f * length / dashes, 0.06f}, Math::Up);
            });
            m.Pop();
        }
    });
    // Scaled to the shorter side but no larger than 2.2: a plot of 1.3 by 1.3 gets 0.78, one of 6
    // by 3.8 gets 2.2 and not 2.28.
    const float size = std::min(2.2f, 0.6f * std::min(plot.size.x, plot.size.y));
    SceneObject& picture = AddPicture(object, {0, 0.012f, 0}, 0, Sprite::Emoji(plot.emoji), size);
    // Lays the picture flat on the ground.
    picture.SetLocalEulerAngles({90, 180, 0});
    picture.FindInChildren<Image>()->SetAlpha(0.55f);
}

// Builds what the facilities have in common and returns the handler for the caller to fill.
// `Handler` needs a `viewObject`; a `needs` member is optional.
template <class Handler>
Handler& AddFacility(PrisonParts& prison, const Plot& plot, std::vector<NeedsTypes> needs = {}) {
    SceneObject& object = AddSpot(prison.ObjectOf(FloorPlan::Yard), plot.id, plot.position, plot.yaw);
    MarkOut(object, plot);
    auto& handler = object.Add<Handler>();
    handler.viewObject = &AddPart(object, "View", {}, 0, [&](MeshBuilder& m) {
        // The mat and its darker border lie above the plot's dashes and picture, the highest of
        // which is at 0.012, so they cover them once the view is shown. Anything drawn on the mat
        // must lie above 0.02.
        m.Paint(plot.color.Shaded(0.8f)).Panel({0, 0.017f, 0}, plot.size + 0.16f, Math::Up);
        m.Paint(plot.color).Panel({0, 0.02f, 0}, plot.size - 0.12f, Math::Up);
    });
    // Pieces added under the view later are hidden with it until it is switched on.
    handler.viewObject->SetActive(false);
    // Checked at compile time. A handler without a `needs` member skips this block, so it isn't
    // listed among the room's buildable objects and `needs` goes unused.
    if constexpr (requires { handler.needs; }) {
        handler.needs = std::move(needs);
        prison.yard->roomBuildableObjects.push_back(&object);
    }
    // The point in front of the plot moves up and back as the plot widens, and widths under 2.2
    // count as 2.2. The barbells, 6 wide and 3.8 deep, get a height of 2.74 and a distance of
    // 5.82; the post box gets 2.21 and 2.97.
    const float front = plot.size.y / 2, span = std::max(plot.size.x, 2.2f);
    AddBuilding(object, plot.id, {plot.pinAcross, PinHeight, 0},
                {span * 0.12f, 1.9f + span * 0.14f, front + 1.4f + span * 0.42f}, {0, 1, 0});
    return handler;
}

/// A piece of a facility that springs out of the ground when it is bought.
SceneObject& AddSpringing(Facility& facility, const std::string& name, Vec3 position, const Model& model,
                          const char* clips = "Facility") {
    SceneObject& piece = AddPart(*facility.viewObject, name, position, 0, [&](MeshBuilder& m) {
        model(m);
        m.ShadeNearFloor(0.45f, 0.18f);
    });
    // Kept in the order of the calls: AddPunchingBags takes the last entry as the animator of the
    // stand it has just added.
    facility.viewsAnimators.push_back(&piece.Add<Animator>(clips));
    return piece;
}

/// Makes the whole of a piece's model solid, and gives it a shadow.
void MakeSolid(SceneObject& piece) {
    // Measures the piece's own mesh, so the piece must already have one. Models on its children
    // don't count.
    const Bounds box = piece.Get<MeshRenderer>().GetMesh().LocalBounds();
    AddSolid(piece, box);
    AddFloorShadow(piece, {box.Size().x, box.Size().z}, Math::Flat(box.Center()));
}

// Makes a thin upright solid, 12 cm square, standing on `foot`, given in the piece's own space.
void AddPost(SceneObject& piece, Vec3 foot, float height) {
    AddSolid(piece, {foot - Vec3(0.06f, 0, 0.06f), foot + Vec3(0.06f, height, 0.06f)});
}

void AddBarbells(PrisonParts& prison) {
    auto& court = AddFacility<BarbellsCourt>(
        prison, {"barbells", "🏋", {-9.6f, 0, -18.6f}, 0, {6, 3.8f}, Color::Hex(0x5F86C4)}, {NeedsTypes::Barbells});
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        // Added with AddPart, so the bench isn't among the facility's view animators; its own
        // animator goes to the Barbell instead.
        SceneObject& bench = AddPart(*court.viewObject, "Weight Bench", {x, 0, 0.5f}, 0, Models::WeightBench);
        // Two boxes follow the shape: a low, narrow one for the bench and a wide one for the
        // uprights. Both lie behind the origin, which stays free for the lifter.
        AddSolid(bench, {{-0.2f, 0, -1.6f}, {0.2f, 0.45f, -0.35f}});
        AddSolid(bench, {{-0.8f, 0, -1.15f}, {0.8f, 1.1f, -0.85f}});
        AddFloorShadow(bench, {0.7f, 1.3f}, {0, 0, -0.95f});
        auto& barbell = bench.Add<Barbell>();
        barbell.animator = &bench.Add<Animator>("Facility");
        // On the court and not under the hidden view. The bench's position can be used as it is
        // because both share one origin.
        barbell.prisonerTransform = &AddSpot(court.Node(), "Lifter", bench.LocalPosition());
        barbell.barbellContainer = &bench.AddChild("Rest", {0, 1.12f, -0.95f});
        barbell.barbellObject = &AddPart(*barbell.barbellContainer, "Barbell", {}, 0, Models::Barbell);
        court.barbells.push_back(&barbell);
    }
}

void AddBars(PrisonParts& prison) {
    auto& court = AddFacility<HorizontalBarCourt>(
        prison, {"horizontal_bars", "🤸", {9.4f, 0, -18.8f}, 0, {6, 3.6f}, Color::Hex(0x4DB3A6)}, {NeedsTypes::Bars});
    for (float x : {-1.9f, 1.9f}) {
        SceneObject& bar = AddSpringing(court, "High Bar", {x, 0, -0.3f}, Models::HighBar);
        // The posts stand 0.28 in front of the spot and 0.8 to either side, so the spot itself
        // isn't blocked.
        for (float side : {-0.8f, 0.8f}) AddPost(bar, {side, 0, 0.28f}, 1.8f);
        court.horizontalBars.push_back(&AddSpot(court.Node(), "High Bar Spot", bar.LocalPosition()));
    }
    // The way in between the parallel bars is narrower than the navigation mesh allows, so only their far ends are
    // solid.
    SceneObject& bars = AddSpringing(court, "Parallel Bars", {0, 0, -0.5f}, Models::ParallelBars);
    for (float side : {-0.38f, 0.38f}) AddPost(bars, {side, 0, 0.9f}, 1.15f);
    court.bars.push_back(&AddSpot(court.Node(), "Parallel Bars Spot", bars.LocalPosition()));
}

void AddPunchingBags(PrisonParts& prison) {
    auto& court = AddFacility<PunchingBagsCourt>(
        prison, {"punching_bags", "🥊", {9.6f, 0, -12.2f}, 0, {5.6f, 3.4f}, Color::Hex(0xE58562)},
        {NeedsTypes::PunchingBag});
    for (float x : {-1.8f, 0.0f, 1.8f}) {
        // Uses its own set of clips, because the same animator is handed to the bag below.
        SceneObject& stand = AddSpringing(court, "Bag Stand", {x, 0, -0.3f}, Models::BagStand, "PunchingBag");
        AddPart(stand, "Bag", {0, 2.3f, 0}, 180, Models::PunchingBag);
        AddSolid(stand, {{-0.25f, 0, -1}, {0.25f, 1.8f, 0.25f}});
        AddFloorShadow(stand, {0.5f, 0.5f});
        auto& bag = stand.Add<PunchingBag>();
        bag.animator = court.viewsAnimators.back();
        // The solid ends at -0.05 in the court's space, so the boxer stands 0.7 clear of it,
        // turned back towards the bag.
        bag.attackPoint = &AddSpot(court.Node(), "Boxer", {x, 0, 0.65f}, 180);
        bag.singleHitAudioSource = &AddSound(stand, "Bag Hit Strong");
        bag.seriesHitAudioSource = &AddSound(stand, "Bag Hit Quick");
        court.bags.push_back(&bag);
    }
}

void AddBasketball(PrisonParts& prison) {
    // The pin is moved 2.2 across, still well inside the plot's half width of 4.5.
    auto& court = AddFacility<BasketballCourt>(
        prison, {"basketball", "🏀", {0, 0, -21.2f}, 0, {9, 7.6f}, Color::Hex(0x4F9BD9), 2.2f},
        {NeedsTypes::BasketBall});
    // Just above the mat at 0.02. The base line falls 0.2 inside the back edge at -3.8.
    AddPart(*court.viewObject, "Lines", {0, 0.023f, -3.6f}, 0, Models::CourtLines);
    SceneObject& stand = AddSpringing(court, "Basket", {0, 0, -3.7f}, Models::Basket);
    AddSolid(stand, {{-0.2f, 0, -0.2f}, {0.2f, 1.8f, 0.2f}});
    // The backboard has a solid of its own, high up, so the space below it stays open. Its front
    // is at -2.9 in the court's space, 0.35 behind the hoop.
    AddSolid(stand, {{-0.9f, 2.75f, 0.72f}, {0.9f, 3.9f, 0.8f}});
    AddFloorShadow(stand, {0.5f, 0.5f});
    court.hoop = &court.Node().AddChild("Hoop", {0, 3, -2.55f});
    court.throwPoint = &AddSpot(court.Node(), "Throw Point", {0, 0, 0.9f}, 180);
}

void AddTelephones(PrisonParts& prison) {
    auto& telephones = AddFacility<Telephones>(
        prison, {"telephones", "📞", {-6.4f, 0, NorthWall - 0.7f}, 180, {3.8f, 1.3f}, Color::Hex(0x9DB7D6)},
        {NeedsTypes::CallOnPhone});
    for (float x : {-1.25f, 0.0f, 1.25f}) {
        // The model's back is at its own z = 0, so -0.68 leaves it 2 cm from the wall. Booths are
        // 0.84 wide and 1.25 apart.
        SceneObject& booth = AddSpringing(telephones, "Pay Phone", {x, 0, -0.68f}, Models::PayPhone);
        AddSolid(booth, {{-0.42f, 0, 0}, {0.42f, 1.8f, 0.3f}});
        auto& phone = booth.Add<Phone>();
        phone.handsetContainer = &AddSpot(booth, "Cradle", {0.12f, 1.25f, 0.27f}, 180);
        phone.handset = &AddPart(*phone.handsetContainer, "Handset", {}, 0, Models::Handset);
        phone.prisonerTransform = &AddSpot(telephones.Node(), "Caller", {x, 0, 0.14f}, 180);
        telephones.phones.push_back(&phone);
    }
}

void AddPostBox(PrisonParts& prison) {
    auto& box = AddFacility<PostBox>(
        prison, {"post_box", "📮", {-3.3f, 0, NorthWall - 0.7f}, 180, {1.3f, 1.3f}, Paints::Concrete},
        {NeedsTypes::WantSendParcel, NeedsTypes::WaitingParcel});
    // Goes through AddPart, since this handler keeps a single `viewAnimator` that is set by hand.
    SceneObject& body = AddPart(*box.viewObject, "Post Box", {}, 0, Models::PostBox);
    MakeSolid(body);
    box.viewAnimator = &body.Add<Animator>("Facility");
    box.title = LocalizedString("Prison", "postBox");
    box.parcelPrefab = Template(ItemTemplates::Parcel);
    box.offScreenTarget = &AddMarker(box.Node(), {0, 1.6f, 0});
    // The aim's box is there before the post box is, so it stays clear of the pin above it.
    box.Node().SetLayer(GameLayers::Interactable);
    // Reaches from the ground to a height of 1.5. The pin's usual 1.45 would be inside it, which
    // is why the pin is raised to 2.1 below.
    box.Node().Add<BoxCollider>(Vec3(0.85f, 1.5f, 0.75f), Vec3(0, 0.75f, 0)).SetTrigger(true);
    box.highlighter = ObjectHighligher::AddTo(body);
    // Above the box, where its aim stays clear of the post box's.
    box.Node().FindDescendant("Pin Point")->SetLocalPosition({0, 2.1f, 0});
}

void AddDarts(PrisonParts& prison) {
    // Shared by the model, the darts' container and the target, so that they move together. It is
    // 2 cm inside the plot's back edge at -1.7.
    constexpr Vec3 Board{0, 1.65f, -1.68f};
    auto& darts = AddFacility<DartsObject>(
        prison, {"darts", "🎯", {-14.1f, 0, -9.2f}, 90, {1.7f, 3.4f}, Color::Hex(0x4E9A6B)}, {NeedsTypes::Darts});
    AddSpringing(darts, "Dartboard", Board, Models::Dartboard);
    AddPart(*darts.viewObject, "Line", {0, 0.023f, 0.6f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::White).Panel({}, {1.3f, 0.08f}, Math::Up);
    });
    // Stands 0.3 behind the line and 2.58 from the board, facing it.
    darts.prisonerTransform = &AddSpot(darts.Node(), "Thrower", {0, 0, 0.9f}, 180);
    darts.dartContainer = &darts.Node().AddChild("Darts", Board);
    // Targets are drawn on the box's own level plane, so it is stood on end.
    SceneObject& face = darts.Node().AddChild("Board Face", Board + Vec3(0, 0, 0.14f), {90, 0, 0});
    darts.dartAreaCollider = &AddVolume(face, "Target", Bounds::Around({}, {0.42f, 0.01f, 0.42f}), GameLayers::Marker);
    darts.dartPrefab = Template(ItemTemplates::Dart);
}

// For facilities that are one solid piece against the north wall and are given no needs. Their
// depth and colour are fixed; `x` and `width` must leave room for the neighbours.
template <class Comfort>
void AddComfort(PrisonParts& prison, const char* id, const char* emoji, float x, float width, const Model& model) {
    auto& comfort =
        AddFacility<Comfort>(prison, {id, emoji, {x, 0, NorthWall - 0.7f}, 180, {width, 1.3f}, Paints::Concrete});
    MakeSolid(AddSpringing(comfort, id, {0, 0, -0.6f}, model));
}

} // namespace

void AddYardFacilities(PrisonParts& prison) {
    AddBarbells(prison);
    AddBars(prison);
    AddPunchingBags(prison);
    AddBasketball(prison);
    AddTelephones(prison);
    AddPostBox(prison);
    AddDarts(prison);
    // These three cover x from 2.6 to 4.6, 5.05 to 6.55 and 6.95 to 8.25, with gaps of 0.45 and
    // 0.4 between them.
    AddComfort<Bookshelf>(prison, "bookshelf", "📚", 3.6f, 2, Models::Bookshelf);
    AddComfort<VendingMachine>(prison, "vending_machine", "🥤", 5.8f, 1.5f, Models::VendingMachine);
    AddComfort<Refrigerator>(prison, "refrigerator", "🧊", 7.6f, 1.3f, Models::Refrigerator);
}

} // namespace Content
