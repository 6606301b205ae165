/*
 * Builds the prison's doors and fixed bars, both their looks and the parts that make them work.
 * `AddDoor` makes the frame, the leaves, the lock panel, the markers and the sounds, and stores
 * them in one `Door`, which the lock panel points back to. The kind decides between two panels
 * that part and one barred leaf that slides to +x, and the lock decides on the padlock and the
 * lamp. `AddAutoOpen` and `AddAutoclose` extend a finished door and share its two side volumes. In
 * a door's own axes x runs across the opening, whose middle is 0, and -z is the front.
 */
#include "content/kit/Doors.h"

#include "content/kit/Furnishings.h"
#include "content/kit/Wiring.h"
#include "content/prison/FloorPlan.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "foundation/tracking/MovingDetector.h"
#include "platform/animation/Animator.h"
#include "platform/modelling/Outlines.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/OcclusionPortal.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/doors/DoorAutoOpen.h"
#include "world/doors/DoorAutoclose.h"
#include "world/doors/Locker.h"
#include "world/doors/MovePunchAnimation.h"

namespace Content {

namespace {

using FloorPlan::DoorHeight;
using FloorPlan::DoorWidth;

constexpr float HalfWidth = DoorWidth / 2;
/// A barred leaf runs in front of the fixed bars.
constexpr float TrackZ = -0.1f;

void BarsModel(MeshBuilder& m, float left, float right, float bottom, float top) {
    // The width is divided into equal gaps of about 0.21 m, and the bars stand between gaps, not
    // at the ends, where posts or walls are. A width of 1.4 gives 7 gaps of 0.2 and six bars; 0.3
    // gives one gap and no bar. The minimum of 1 keeps a very narrow piece from having no gaps at
    // all.
    const int gaps = std::max(1, Math::RoundToInt((right - left) / 0.21f));
    m.Paint(Paints::Steel.Shaded(1.25f));
    for (int i = 1; i < gaps; ++i) {
        const float x = left + (right - left) * i / gaps;
        m.Rod({x, bottom, 0}, {x, top, 0}, 0.024f, 4);
    }
}

void FrameModel(MeshBuilder& m, const DoorOptions& options) {
    if (options.kind == DoorKind::Bars) {
        m.Paint(Paints::Steel).MirrorX([&] { m.Block({HalfWidth + 0.03f, 0, 0}, {0.08f, DoorHeight, 0.09f}); });
        // The beam goes 0.45 past the opening on the +x side, to which the leaf slides, and
        // forward to z -0.16, so that it covers the track.
        m.Span({-HalfWidth - 0.07f, DoorHeight, TrackZ - 0.06f}, {HalfWidth + 0.45f, DoorHeight + 0.12f, 0.05f});
        return;
    }
    m.Paint(Paints::Steel).MirrorX([&] { m.Block({HalfWidth + 0.07f, 0, 0}, {0.18f, DoorHeight, 0.42f}, 0.03f); });
    m.Box({0, DoorHeight + 0.07f, 0}, {DoorWidth + 0.42f, 0.2f, 0.46f}, 0.04f);
    m.Paint(Paints::Token).Panel({0, 0.016f, 0}, {DoorWidth, 0.42f}, Math::Up);
    // Five slanted stripes, 0.3 apart. They are 0.006 above the yellow strip, which is itself
    // 0.016 above the floor, so that none of the layers flicker.
    m.Paint(Paints::Ink).Row(5, {0.3f, 0, 0}, [&] {
        m.Polygon(
            {{-0.78f, 0.022f, -0.21f}, {-0.63f, 0.022f, -0.21f}, {-0.43f, 0.022f, 0.21f}, {-0.58f, 0.022f, 0.21f}},
            Math::Up);
    });
}

/// The leaf on the +x side, from the middle of the doorway outwards.
void PanelLeafModel(MeshBuilder& m, Color color) {
    m.Paint(color).Span({0, 0, -0.05f}, {HalfWidth + 0.02f, DoorHeight, 0.05f});
    // Both faces are the same, because the other leaf is this model turned by 180 degrees and
    // shows its back at the front.
    m.MirrorZ([&] {
        m.Paint(color.Shaded(0.75f)).Panel({0.02f, 1.2f, 0.055f}, {0.04f, DoorHeight});
        m.Panel({0.42f, 0.78f, 0.055f}, {0.5f, 0.42f});
        m.Paint(Paints::Chrome).Panel({0.42f, 0.19f, 0.055f}, {0.76f, 0.3f});
        m.Paint(Paints::White).Disc({0.42f, 1.7f, 0.056f}, 0.24f, Math::Forward, 14);
        // The window is layered outwards from the leaf's face at 0.05: the white rim at 0.056, the
        // glass at 0.062 and the bars at 0.068. Keep that order, or a layer disappears behind
        // another.
        m.Glow(Paints::Glass, 0.7f).Disc({0.42f, 1.7f, 0.062f}, 0.185f, Math::Forward, 14);
        m.Paint(Paints::Steel);
        for (float x : {0.35f, 0.49f}) m.Panel({x, 1.7f, 0.068f}, {0.028f, 0.35f});
        m.Paint(Paints::Chrome).Box({0.11f, 1.18f, 0.07f}, {0.04f, 0.32f, 0.04f});
    });
}

void BarredLeafModel(MeshBuilder& m, Color color) {
    // The bars end inside the lowest and the highest rail, which hide their ends.
    BarsModel(m, -HalfWidth, HalfWidth, 0.1f, DoorHeight - 0.05f);
    m.Paint(color).MirrorX([&] { m.Block({HalfWidth - 0.04f, 0.02f, 0}, {0.08f, DoorHeight - 0.02f, 0.08f}); });
    for (float y : {0.1f, 1.0f, DoorHeight - 0.06f}) m.Box({0, y, 0}, {DoorWidth - 0.16f, 0.1f, 0.07f});
    // The lock's box is near the left edge, the side on which the barred door's lock panel stands.
    m.Box({0.22f - HalfWidth, 1.0f, 0}, {0.3f, 0.3f, 0.1f});
}

void PadlockModel(MeshBuilder& m) {
    m.Paint(Paints::Token).Box({}, {0.34f, 0.28f, 0.1f}, 0.04f);
    m.Paint(Paints::Chrome)
        .Tube(Outlines::Bent({{-0.1f, 0.1f, 0}, {-0.1f, 0.3f, 0}, {0.1f, 0.3f, 0}, {0.1f, 0.1f, 0}}, 0.1f, 2), 0.026f,
              4);
    m.Paint(Paints::Ink).Disc({0, 0.025f, -0.055f}, 0.04f, -Math::Forward, 8);
    m.Panel({0, -0.04f, -0.055f}, {0.03f, 0.09f}, -Math::Forward);
    m.Paint(Paints::Chrome.Shaded(0.85f)).MirrorX([&] {
        for (float rise : {-0.42f, 0.42f}) {
            // A chain of five links, each step 0.152 across and 0.084 up or down. The rods are 5%
            // longer than a step, so that they overlap, and are thick and thin in turn, like links
            // seen flat and edge-on. With mirroring there are four chains, which reach 0.77 m to
            // either side.
            const Vec3 step = Vec3(0.76f, rise, 0) / 5.0f;
            for (int link = 0; link < 5; ++link) {
                const Vec3 start = Vec3(0, 0.24f, 0.04f) + step * static_cast<float>(link);
                m.Rod(start, start + step * 1.05f, link % 2 ? 0.018f : 0.042f, 4);
            }
        }
    });
}

// Adds a leaf that slides towards `direction`, 1 for +x and -1 for -x, and returns the animation
// on its view, for the door to keep.
MovePunchAnimation& AddLeaf(Door& door, const DoorOptions& options, float direction) {
    const bool isBarred = options.kind == DoorKind::Bars;
    const float z = isBarred ? TrackZ : 0;
    SceneObject& leaf = door.Node().AddChild("Leaf", {0, 0, z});
    // A body is left out of the navigation bake, and the aim passes between bars.
    leaf.SetLayer(isBarred ? GameLayers::Blocker : GameLayers::Door);
    leaf.Add<Rigidbody>(true);
    // The leaf's node is not turned, only its view is, so the collider has to be moved to the
    // proper half by `direction`. A barred leaf fills the whole opening and stays centred.
    leaf.Add<BoxCollider>(Vec3(isBarred ? DoorWidth : HalfWidth, DoorHeight, 0.1f),
                          Vec3(isBarred ? 0 : direction * HalfWidth / 2, DoorHeight / 2, 0));
    const float travel = isBarred ? 1.46f : 0.77f;
    // The open point is a child of the door and not of the leaf, or it would move along with it.
    // It has the leaf's z, so that the slide is purely sideways.
    door.movableParts.emplace_back(leaf, door.Node().AddChild("Open Point", {direction * travel, 0, z}));
    SceneObject& view = AddPart(leaf, "View", {}, direction > 0 ? 0 : 180, [&](MeshBuilder& m) {
        (isBarred ? BarredLeafModel : PanelLeafModel)(m, options.color);
    });
    // On the view, so that the punch is apart from the leaf's node, which holds the collider and
    // does the sliding.
    return view.Add<MovePunchAnimation>();
}

// The look is set again at every call, so a name must go with one colour. That is why the lamp of
// a door closed to the player has a name of its own.
Material LampMaterial(const std::string& name, Color color) {
    const Material material = Material::Named(name);
    material.SetLook({.color = color});
    return material;
}

Locker& AddLocker(Door& door, const DoorOptions& options) {
    const bool isBarred = options.kind == DoorKind::Bars;
    // Half the depth of the panel. At a panelled door it goes through the wall and stands out 0.07
    // on either side, so that one object serves both rooms.
    const float face = isBarred ? 0.08f : FloorPlan::HalfWall + 0.07f;
    // One mesh, of which the material colours only the lamp.
    SceneObject& object =
        AddPart(door.Node(), "Lock Panel", {isBarred ? -1.06f : -1.25f, 1.35f, 0}, 0, [&](MeshBuilder& m) {
            m.Tinted(false).Paint(Paints::Uniform).Box({}, {0.3f, 0.44f, 2 * face}, 0.03f);
            m.MirrorZ([&] {
                // Tinting is switched off again here because the lamp below leaves it on. The lamp
                // itself is white, so that it takes the material's colour unchanged.
                m.Tinted(false).Paint(Paints::Chrome).Disc({0, -0.075f, face + 0.005f}, 0.09f, Math::Forward, 10);
                m.Paint(Paints::Ink).Disc({0, -0.055f, face + 0.01f}, 0.028f, Math::Forward, 6);
                m.Panel({0, -0.095f, face + 0.01f}, {0.022f, 0.07f});
                m.Tinted(true).Glow(Color::White()).Panel({0, 0.115f, face + 0.005f}, {0.2f, 0.1f});
            });
        });
    auto& locker = object.Add<Locker>();
    locker.openMaterial = LampMaterial("Lock Open", Color::Hex(0x5BE880));
    // Red would read as locked, which is what the padlock on a door that must be bought says. A closed door that the
    // player may open, or that opens for him, is amber.
    locker.closedMaterial = options.lock == DoorLock::NotForPlayer
                                ? LampMaterial("Lock Closed For Player", Color::Hex(0xFF5A5F))
                                : LampMaterial("Lock Closed", Color::Hex(0xFFC93C));
    locker.meshRenderers = {&object.Get<MeshRenderer>()};
    // The lamp starts as closed, whichever lock the door has.
    locker.meshRenderers.front()->SetMaterial(locker.closedMaterial);
    // False for `NotForPlayer` as well as for `Locked`.
    locker.canOpen = options.lock == DoorLock::Unlocked;
    locker.title = LocalizedString("Prison", !options.lockTitle.empty() ? options.lockTitle
                                             : isBarred                 ? "gateLock"
                                                                        : "doorLock");
    locker.analyticsID = options.name;
    locker.door = &door;
    locker.offScreenTarget = &AddMarker(object, {0, 0.3f, 0});
    locker.audioSource = &AddSound(object, "Locker Click");
    // Larger than the panel, which is 0.3 by 0.44, and 0.07 deeper on each side, so that it is
    // easier to aim at.
    locker.highlighter = MakeAimable(object, {0.55f, 0.8f, 2 * face + 0.14f});
    return locker;
}

/// Gives `automation` the door's two side volumes, which are made when first needed.
template <class Automation>
Automation& AddAutomation(Door& door) {
    const auto sideVolume = [&](const std::string& name, float side) -> MovingDetector* {
        // The name is the key: the second automation on a door finds the volumes that the first
        // one made, so both must ask for the same names.
        if (SceneObject* made = door.Node().FindDescendant(name)) return made->Find<MovingDetector>();
        // 2.4 m wide and 1.7 deep, from the floor up to 2.2. The centre is half the depth away
        // from the door, so that the two volumes meet at z = 0 without overlapping.
        const Bounds box = Bounds::Around({0, 1.1f, side * 0.85f}, {2.4f, 2.2f, 1.7f});
        return &AddVolume(door.Node(), name, box, GameLayers::RoomVolume).Node().Add<CellMovingDetectorCollider>();
    };
    auto& automation = door.Node().Add<Automation>();
    automation.frontRoomDetector = sideVolume("Front Volume", -1);
    automation.backRoomDetector = sideVolume("Back Volume", 1);
    return automation;
}

} // namespace

// The `Door` has to be there first, since `AddLeaf` adds to its `movableParts` and `AddLocker`
// keeps its address.
Door& AddDoor(SceneObject& parent, Vec3 position, float yaw, const DoorOptions& options) {
    SceneObject& object = AddSpot(parent, options.name + " Door", position, yaw);
    auto& door = object.Add<Door>();
    AddDecor(object, "Frame", {}, 0, [&](MeshBuilder& m) { FrameModel(m, options); });
    door.doorPunchAnimator = AddLeaf(door, options, 1);
    // A barred door is done with one leaf, and as one can see through it, it gets no occlusion
    // portal.
    if (options.kind == DoorKind::Panels) {
        door.doorPunchAnimatorSecond = AddLeaf(door, options, -1);
        door.occlusionPortal = object.Add<OcclusionPortal>();
        door.movingDelay = 0.6f;
    }
    door.locker = &AddLocker(door, options);
    // In the opening, where it is seen through the doorway from either side and from across the room.
    door.wayOffScreenTarget = &object.AddChild("Way Marker", {0, 1.7f, 0}).Add<NavigationOffScreenTarget>();
    door.navigationObstacle = object.Add<NavObstacle>(Vec3(DoorWidth, DoorHeight, 0.3f), Vec3(0, DoorHeight / 2, 0));
    door.openAudioSource = &AddSound(object, "Door Open");
    door.closeAudioSource = &AddSound(object, "Door Close");
    door.openCommandLabel = LocalizedString("Prison", "open");
    door.closeCommandLabel = LocalizedString("Prison", "close");
    // `NotForPlayer` counts as unlocked here, although its lock panel has `canOpen` false. So such
    // a door has no padlock, yet the player cannot open it there.
    door.isUnlockedOnStart = options.lock != DoorLock::Locked;
    if (options.lock == DoorLock::Locked) {
        // In front of the frame, which ends at z -0.21. The chains then span heights of about 0.92
        // to 1.76 m.
        door.lockDoorObject = AddPart(object, "Padlock", {0, 1.1f, -0.21f}, 0, PadlockModel);
        // The chains stand out of the gate at head height: keep the camera out of them. It goes with the padlock.
        AddSolid(*door.lockDoorObject, Bounds::Around({0, 0.24f, 0.01f}, {1.64f, 0.95f, 0.16f}), GameLayers::Door);
        door.animator = object.Add<Animator>("Door");
    }
    return door;
}

// Call it on a door from `AddDoor`. The mask holds the player alone, so other characters do not
// count for the opening.
DoorAutoOpen& AddAutoOpen(Door& door) {
    auto& autoOpen = AddAutomation<DoorAutoOpen>(door);
    autoOpen.playerLayerMask = LayerMask::Of({GameLayers::Player});
    autoOpen.cameraObject =
        &AddDecor(door.Node(), "Camera", {1.55f, 2.75f, -FloorPlan::HalfWall}, 180, Models::SecurityCamera);
    // Hidden from the start. `cameraObject` is the handle by which it can be shown.
    autoOpen.cameraObject->SetActive(false);
    return autoOpen;
}

DoorAutoclose& AddAutoclose(Door& door) {
    auto& autoclose = AddAutomation<DoorAutoclose>(door);
    // Characters count here as well as the player, unlike in `AddAutoOpen`.
    autoclose.targetLayerMask = LayerMask::Of({GameLayers::Player, GameLayers::Character});
    return autoclose;
}

// Fixed bars from one point to another. `bottom` and `height` are both measured from the level of
// those points, so `height` is the top edge and not the length of the bars.
void AddBars(SceneObject& parent, Vec3 from, Vec3 to, float height, float bottom) {
    const float half = glm::distance(from, to) / 2;
    // The node is in the middle and turned so that its x axis lies along the line, which lets the
    // model and the solid run from -half to half.
    SceneObject& bars = AddDecor(parent, "Bars", (from + to) / 2.0f, Math::YawOf(to - from) + 90, [&](MeshBuilder& m) {
        BarsModel(m, -half, half, bottom, height);
        m.Paint(Paints::Steel);
        // Rails have fixed heights, so that neighbouring pieces line up, and the third is level
        // with the middle of a barred door's beam. Those outside the piece are left out: with a
        // `bottom` of 2, the rails at 0.08 and 1.0 are dropped.
        for (float y : {0.08f, 1.0f, DoorHeight + 0.06f, height - 0.04f}) {
            if (y > bottom && y < height) m.Box({0, y, 0}, {2 * half, 0.08f, 0.06f});
        }
    });
    // One slab for all the bars, on the layer that a barred leaf has, so that the gaps between
    // them cannot be walked through.
    AddSolid(bars, {{-half, bottom, -0.05f}, {half, height, 0.05f}}, GameLayers::Blocker);
}

} // namespace Content
