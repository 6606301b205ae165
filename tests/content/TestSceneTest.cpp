// One picture that needs every part of the drawing: it is left beside the test program as test-scene.png.

#include "content/characters/Figures.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Masonry.h"
#include "platform/animation/Animator.h"
#include "platform/application/Application.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Outline.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Snapshot.h"

namespace {

using namespace Content;

// The test finds the outline, stars and caption by counting pixels of these colours, so a new
// object in the same shade would blur what the counts prove.
constexpr Color OutlineColor = Color::Hex(0xFFE600), StarColor = Color::Hex(0xFF4FD8), TextColor = Color::Hex(0x102050);

// Builds a room with a figure, an outlined crate, particles and a button on the screen, and keeps
// hold of the parts that the test drives or measures.
class TestSceneTest : public EngineTest {
protected:
    TestSceneTest() {
        Scene::Build([&] {
            BuildRoom();
            BuildButton();
        });
    }

    void BuildRoom() {
        SceneObject& room = SceneObject::Create("Room");
        AddDecor(room, "Shell", {}, 0, [](MeshBuilder& m) {
            FloorModel(m, {-4, -4, 8, 8}, {FloorPattern::Checker, Color::Hex(0xE9E2D0), Color::Hex(0xB4C2C8)});
            CeilingModel(m, {-4, -4, 8, 8}, 3.4f, Paints::White);
            // One wall is described at z = -4 and repeated four times around the centre. MirrorX
            // gives it a second window, at x = -2, and Pop undoes the Push so that each turn
            // starts from the same place.
            m.Around(4, [&] {
                WallModel(m.Push({0, 0, -4}), -4, 4, 3.4f, {});
                m.MirrorX([&] { m.At({2, 2.4f, 0}, [&] { Models::BarredWindow(m); }); }).Pop();
            });
        });
        AddBench(room, {-2.2f, 0, 3.4f}, 180, 3, Paints::Wood);
        AddProp(room, "Plant", {3.3f, 0, 3.3f}, 0, Models::PottedPlant);
        AddDecor(room, "Clock", {0, 2.6f, 4}, 180, Models::Clock);
        SceneObject& crate = AddPart(room, "Crate", {1.5f, 0, 1}, 25, Models::Crate);
        crate.Add<Outline>().single.color = OutlineColor;
        // The emitter starts by itself and loops, so stars are still being made when the picture
        // is taken.
        crate.AddChild("Stars", {0, 0.8f, 0})
            .Add<ParticleEmitter>(ParticleSettings{.shape = ParticleShape::Star,
                                                   .colors = {StarColor},
                                                   .rate = 14,
                                                   .loops = true,
                                                   .size = {0.15f, 0.25f},
                                                   .spread = 30,
                                                   .playsOnActivation = true});
        figure = AddBritFigure(AddSpot(room, "Officer", {-0.4f, 0, 0.3f}, 165));
        // Stands near the wall at z = -4, between the two side walls whose colours are compared.
        camera = &room.AddChild("Eye", {0, 1.5f, -2.8f}, {6, 0, 0}).Add<Camera>();
    }

    void BuildButton() {
        button = &Canvas::Create("Screen").Rectangle().AddChild("Button");
        button->Place(Anchor::BottomLeft, {80, 70}, {460, 150});
        button->Node().Add<Button>();
        Image& face = button->Node().Add<Image>();
        face.SetSprite(Sprite::RoundedRect(50));
        face.SetColor(Paints::Money);
        RectTransform& caption = button->AddChild("Caption");
        caption.Stretch();
        Label& label = caption.Node().Add<Label>();
        label.SetStyle({.size = 76});
        label.SetColor(TextColor);
        label.SetText("Turnkey");
    }

    Figure figure;
    // Filled in while the scene is built, so they are set before the test body runs.
    Camera* camera = nullptr;
    RectTransform* button = nullptr;
};

TEST_F(TestSceneTest, ShowsALitRoomAMovingFigureAnOutlineParticlesTextAndAButton) {
    figure.animator->SetTrigger("Talk");
    // Gives the gesture time to get going and the emitter time to fill the air with stars.
    RunSeconds(1);
    const Snapshot picture = Snapshot::Take();
    picture.Save(Assets::PathOf("").parent_path().parent_path() / "test-scene.png");
    // Reads the pixel that a point of the room falls on. The camera stays put, so the same point
    // gives the same pixel in both snapshots.
    const auto colorAt = [&](const Snapshot& snapshot, Vec3 point) {
        return snapshot.pixels.At(camera->WorldToScreenPoint(point));
    };

    // The two points differ only in the sign of x: same height and depth on opposite walls, which
    // leaves the light to explain a difference.
    const Color litBand = colorAt(picture, {-4, 0.9f, 2.4f}), shadedBand = colorAt(picture, {4, 0.9f, 2.4f});
    EXPECT_GT(litBand.g, litBand.r + 0.2f) << "the walls have their teal band";
    EXPECT_GT(litBand.g, shadedBand.g + 0.02f) << "the wall that faces the light is brighter";
    EXPECT_GT(picture.CountPixels(OutlineColor, 0.03f), 500);
    EXPECT_GT(picture.CountPixels(StarColor), 500);
    EXPECT_GT(picture.CountPixels(TextColor, 0.02f), 1000);
    // The caption and the rounded corners hide part of the face, so half of the rectangle is
    // enough: 20000 pixels for a button of 400 by 100.
    EXPECT_GT(picture.CountPixels(Paints::Money, 0.02f), button->ScreenRect().width * button->ScreenRect().height / 2);

    RunSeconds(0.4f);
    const Snapshot later = Snapshot::Take();
    int moved = 0;
    // A grid around the figure, which stands at x = -0.4, z = 0.3: about 60 by 65 points, 0.02
    // apart. Each point whose colour differs between the snapshots adds one.
    for (float x = -1; x < 0.2f; x += 0.02f) {
        for (float y = 0.5f; y < 1.8f; y += 0.02f)
            moved += colorAt(picture, {x, y, 0.3f}) != colorAt(later, {x, y, 0.3f});
    }
    EXPECT_GT(moved, 50) << "the figure gestures";
}

} // namespace
