/*
 * Builds the wall control for the cell gates and fills in its MainGatesLever. AddGatesLever makes
 * the painted backing first, hangs the lever's box on it, and then adds the handle, lamps, markers
 * and sounds to the box, storing each in the lever as it goes. The bell hangs on the backing
 * instead of the box, but its animator, sound and sparkles are stored in the same lever.
 */
#include "content/prison/cellblock/GatesLever.h"

#include "content/kit/Signs.h"
#include "content/kit/Wiring.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleEmitter.h"
#include "player/devices/MainGatesLever.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/OffScreenTarget.h"

namespace Content {

namespace {

// Each lamp gets a renderer of its own, so its material can be changed without touching the box or
// the other lamp. The quarter turn points the dome out of the box's front.
MeshRenderer& AddLamp(SceneObject& box, float x, Color color) {
    MeshBuilder m;
    m.At({x, 0.33f, 0.16f}, {90, 0, 0}, [&] { m.Dome({}, {0.075f, 0.06f, 0.075f}); });
    return m.AddTo(box.AddChild("Lamp"), Material({.color = color, .isUnlit = true}));
}

// The lever must already exist, because the bell's parts are reached through its ring fields.
void AddBell(MainGatesLever& lever, SceneObject& wall) {
    SceneObject& bell = AddPart(wall, "Bell", {0, 3.1f, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Ink).Box({0, -0.27f, 0.04f}, {0.2f, 0.22f, 0.08f}).Cylinder({}, {0, 0, 0.19f}, 0.04f, 6);
        m.Paint(Paints::Danger).At({0, 0, 0.04f}, {90, 0, 0}, [&] { m.Dome({}, {0.27f, 0.13f, 0.27f}, 14); });
        m.Paint(Paints::Chrome)
            .Rod({0.08f, -0.3f, 0.08f}, {0.3f, -0.16f, 0.08f}, 0.012f, 4)
            .Sphere({0.3f, -0.16f, 0.08f}, 0.04f, 6);
    });
    lever.ringAnimator = &bell.Add<Animator>("Bell");
    lever.ringAudioSource = &AddSound(bell, "Alarm Ring");
    // Sits 0.2 out, just in front of the dome, whose top is at 0.04 + 0.13 = 0.17.
    lever.ringEffect = &bell.AddChild("Ringing", {0, 0, 0.2f})
                            .Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Sparkle,
                                                                   .colors = {Paints::Token},
                                                                   .rate = 26,
                                                                   .loops = true,
                                                                   .lifetime = {0.3f, 0.5f},
                                                                   .size = {0.14f, 0.24f},
                                                                   .speed = {1.2f, 2},
                                                                   .direction = Math::Forward,
                                                                   .spread = 90});
}

} // namespace

MainGatesLever& AddGatesLever(SceneObject& parent, Vec3 position, float yaw) {
    SceneObject& wall = AddDecor(parent, "Gates Control", position, yaw, [](MeshBuilder& m) {
        m.Paint(Paints::Token).Panel({0, 1.45f, 0.01f}, {0.96f, 1.26f});
        // Five slanted stripes, 0.25 apart, fill the panel's height exactly: the first starts at
        // 0.82 and the last ends at 1.08 + 1 = 2.08, the edges of a 1.26 panel centred on 1.45.
        m.Paint(Paints::Ink).MirrorX([&] {
            m.Row(5, {0, 0.25f, 0}, [&] {
                m.Polygon(
                    {{0.3f, 0.82f, 0.016f}, {0.48f, 0.96f, 0.016f}, {0.48f, 1.08f, 0.016f}, {0.3f, 0.94f, 0.016f}},
                    Math::Forward);
            });
        });
        // The pipe's ends are hidden, one inside the box, whose top is at 1.94, and the other
        // inside the bell's base, which starts at 2.72.
        m.Paint(Paints::Steel).Rod({0, 1.9f, 0.02f}, {0, 2.8f, 0.02f}, 0.025f);
    });
    AddSign(wall, {0, 2.38f, 0.03f}, 0, LocalizedString("Prison", "mainGates"), Sprite::Emoji("🔑"), Paints::Danger,
            {1.4f, 0.32f});

    SceneObject& box = AddPart(wall, "Gates Lever", {0, 1.45f, 0}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Uniform).Box({0, 0, 0.08f}, {0.66f, 0.98f, 0.16f}, 0.04f);
        m.MirrorX([&] {
            m.Paint(Paints::Ink).Panel({0.13f, -0.1f, 0.165f}, {0.07f, 0.56f});
            m.Paint(Paints::Chrome).Disc({0.16f, 0.33f, 0.165f}, 0.1f, Math::Forward);
        });
        m.Cylinder({-0.2f, -0.1f, 0.17f}, {0.2f, -0.1f, 0.17f}, 0.05f, 8);
    });
    auto& lever = box.Add<MainGatesLever>();
    // The pivot lies on the axle drawn across the box, at y -0.1 and z 0.17, so a plain rotation
    // swings the handle round it.
    lever.leverTransform = &AddPart(box, "Handle", {0, -0.1f, 0.17f}, 0, [](MeshBuilder& m) {
        m.Paint(Paints::Chrome).MirrorX([&] { m.Rod({0.13f, 0, 0}, {0.13f, 0, 0.36f}, 0.022f); });
        m.Paint(Paints::Danger).Capsule({-0.16f, 0, 0.36f}, {0.16f, 0, 0.36f}, 0.048f);
    });
    // Up when closed, down when open. The arms are 0.36 long, so at 52 degrees they end 0.28 above
    // or below the pivot, the same as the ends of the dark slots. A wider angle would carry them
    // past the slots.
    lever.closedRotation = {-52, 0, 0};
    lever.openRotation = {52, 0, 0};
    lever.defaultMaterial = Material(Color::Hex(0x4A5160));
    lever.openIndicatorMesh = &AddLamp(box, -0.16f, Color::Hex(0x5BE880));
    lever.closedIndicatorMesh = &AddLamp(box, 0.16f, Color::Hex(0xFF5A5F));
    // Two markers at one place, so that the opening and the closing prompt are separate objects.
    lever.openOffScreenTarget = &AddMarker(box, {0, 0.3f, 0.3f});
    lever.closeOffScreenTarget = &AddMarker(box, {0, 0.3f, 0.3f});
    lever.openAudioSource = &AddSound(box, "Lever");
    lever.closeAudioSource = &AddSound(box, "Lever");
    lever.title = LocalizedString("Prison", "mainGates");
    lever.openLabel = LocalizedString("Prison", "openCells");
    lever.closeLabel = LocalizedString("Prison", "closeCells");
    lever.highlighter = MakeAimable(box, {0.9f, 1.2f, 0.5f}, {0, 0, 0.25f});
    // The box and the handle at its furthest, inside the aim's box so that it never takes the aim: the handle is at
    // head height and would otherwise come into the camera.
    AddSolid(box, Bounds::Around({0, 0, 0.22f}, {0.66f, 0.98f, 0.44f}), GameLayers::Door);
    AddBell(lever, wall);
    return lever;
}

} // namespace Content
