/*
 * Models the build pin and defines the template from which pins are made. The root holds the
 * logic, the aim box and the solid collider, while the visible mesh is a child with its own
 * animator. The picture can thus move without shifting what the player aims at or bumps into.
 */
#include "content/prison/BuildPinModel.h"

#include "content/kit/Paints.h"
#include "content/kit/Placing.h"
#include "content/kit/Wiring.h"
#include "platform/animation/Animator.h"
#include "platform/modelling/Outlines.h"
#include "platform/particles/ParticleEmitter.h"
#include "player/interaction/ObjectHighligher.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/construction/BuildPin.h"
#include "world/construction/ScaleAnimator.h"

namespace Content {

namespace {

void PinModel(MeshBuilder& m) {
    // The arc covers 250 degrees and leaves the bottom open; the added tip at y -0.45 closes it.
    // Seen from the tip, the circle's tangents touch at about -34.5 degrees, so starting at -35
    // lets the straight sides run on without a kink. Moving the tip or changing the radius calls
    // for new angles.
    std::vector<Vec2> drop = Outlines::Arc({0, 0.08f}, 0.3f, -35, 215, 12);
    drop.emplace_back(0, -0.45f);
    m.Glow(Paints::Token, 0.5f).Extrude({}, drop, 0.13f, 0.035f);
    // The body is 0.13 deep, so its faces are at 0.065 either way; the disc at 0.07 lies just in
    // front of each.
    m.MirrorZ([&] {
        m.Glow(Paints::White).Disc({0, 0.08f, 0.07f}, 0.215f, Math::Forward, 16);
        m.At({0, 0.08f, 0.08f}, {0, 0, 38}, [&] {
            m.Paint(Paints::Wood).Box({0, -0.035f, 0}, {0.05f, 0.28f, 0.03f});
            m.Paint(Paints::Steel).Box({0, 0.09f, 0}, {0.21f, 0.1f, 0.05f});
        });
    });
}

} // namespace

Template DefineBuildPin() {
    return Template::Define("Build Pin", [](SceneObject& root) {
        auto& pin = root.Add<BuildPin>();
        pin.view = &AddPart(root, "View", {}, 0, PinModel);
        pin.view->Add<Animator>("BuildPin");
        // With the default centre the box reaches 0.55 up and down, so the marker below sits on
        // its top edge.
        pin.highlighter = MakeAimable(root, {0.8f, 1.1f, 0.8f});
        // Inside the aim's box, so that it never takes the aim; it keeps the player from walking into the pin.
        AddSolid(root, Bounds::Around({0, -0.05f, 0}, {0.6f, 0.9f, 0.6f}), GameLayers::Door);
        // Added by hand because AddMarker would attach an ObjectOffScreenTarget instead of the
        // type needed here.
        pin.offScreenTarget = &root.AddChild("Marker", {0, 0.55f, 0}).Add<BuildingObjectOffScreenTarget>();
        pin.scaleAnimator = &root.Add<ScaleAnimator>();
        pin.buyCommandLabel = LocalizedString("Prison", "build");
        pin.priceLabel = LocalizedString("Prison", "pinPrice");
        pin.readyVfx =
            &root.AddChild("Sparkles")
                 .Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Sparkle,
                                                        .colors = {Paints::Token, Color::White(), Paints::Money},
                                                        .rate = 9,
                                                        .loops = true,
                                                        .size = {0.14f, 0.26f},
                                                        .endScale = 0.3f,
                                                        .speed = {0.2f, 0.5f},
                                                        .spread = 40,
                                                        .area = Vec3(0.85f)});
    });
}

} // namespace Content
