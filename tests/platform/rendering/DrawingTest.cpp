/*
 * Draws small scenes off a camera and checks the pictures by pixels, draw calls and triangles.
 * Most tests build glowing cubes under one root, take a snapshot from a fixed place, change
 * something and take another. Counts of a pure colour tell whether an object is seen, and the
 * statistics tell whether it was drawn at all, which a picture alone cannot show.
 */
#include "platform/application/Application.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/OcclusionPortal.h"
#include "platform/rendering/Outline.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Skeleton.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Snapshot.h"

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // The tests name pixels of this size: its middle is (160, 90).
        Screen::SetSize(320, 180);
        RenderSettings::Current().sky = {};
    }

    static MeshRenderer& AddCube(SceneObject& object, Color color, float size = 1,
                                 MeshMotion motion = MeshMotion::Rigid) {
        // The glow is white and the colour comes from the material, so it shows without a light
        // and can be changed by SetMaterial().
        return MeshBuilder().Glow(Color::White()).Box({}, Vec3(size)).AddTo(object, Material(color), motion);
    }

    static Snapshot Look() { return Snapshot::From({0, 0, -4}, {}); }

    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(DrawingTest, ACameraProjectsAsItDrawsAndMirrorsWhatIsBehindIt) {
    SceneObject& head = root.AddChild("Head", {1, 2, 3}, {10, 90, 0});
    const Camera& camera = head.Add<Camera>();
    const Vec3 ahead = head.TransformPoint({1, 0.5f, 4});
    AddCube(root.AddChild("Cube", ahead), Red, 0.2f);

    const Vec3 onScreen = camera.WorldToScreenPoint(ahead);
    EXPECT_GT(onScreen.x, 160);
    EXPECT_GT(onScreen.y, 90);
    // The third value is the depth along the view, 4 here, not the distance to the point.
    EXPECT_NEAR(onScreen.z, 4, 1e-4f);
    EXPECT_GT(Snapshot::Take().pixels.At(onScreen).r, 0.9f);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, ahead)), ahead), 1e-3f);

    // A point behind the camera is mirrored through the middle of the screen, with a negative
    // depth to tell it apart.
    const Vec3 behind = camera.WorldToScreenPoint(head.TransformPoint({1, 0.5f, -4}));
    EXPECT_LT(glm::distance(behind, Vec3(320 - onScreen.x, 180 - onScreen.y, -4)), 0.01f);

    Camera& other = root.AddChild("Other").Add<Camera>();
    // The camera added last is the current one; once it is switched off, the earlier one takes
    // over again.
    EXPECT_EQ(Camera::Current(), &other);
    other.Node().SetActive(false);
    EXPECT_EQ(Camera::Current(), &camera);
}

TEST_F(DrawingTest, MergedPartsCostOneCallAndStillFollowTheirSwitchesMaterialsAndBones) {
    Skeleton& skeleton = root.Add<Skeleton>();
    SceneObject& arm = root.AddChild("Arm", {0, 1, 0});
    // Bound while the arm is at y 1, where the sleeve's box is too. Lowering the arm by 1
    // therefore brings the box to the middle of the picture, with the hat to its right.
    skeleton.Bind({&root, &arm});
    MeshBuilder m;
    m.Glow(Green).Bone(1).Box({0, 1, 0}, Vec3(0.5f)).AddTo(root.AddChild("Sleeve"), {}, MeshMotion::Skinned);
    MeshRenderer& hat = AddCube(arm.AddChild("Hat", {1, 0, 0}), Red, 0.5f);
    EXPECT_EQ(Look().statistics.drawCalls, 1);

    arm.SetLocalPosition({});
    hat.SetMaterial(Material(Blue));
    const Snapshot moved = Look();
    EXPECT_GT(moved.pixels.At({160, 90}).g, 0.9f);
    EXPECT_GT(moved.pixels.At({200, 90}).b, 0.9f);
    hat.SetEnabled(false);
    EXPECT_EQ(Look().CountPixels(Blue), 0);
}

TEST_F(DrawingTest, AStaticBatchIsOneCallWithoutWhatIsOutOfView) {
    root.Add<StaticBatch>();
    for (float x : {-1.5f, 0.0f, 1.5f, 50.0f}) AddCube(root.AddChild("Crate", {x, 0, 0}), Red, 1, MeshMotion::Static);
    const Snapshot view = Look();
    EXPECT_EQ(view.statistics.drawCalls, 1);
    // Three crates of 12 triangles; the one at x 50 is left out although it is in the same batch.
    EXPECT_EQ(view.statistics.triangles, 36);
}

TEST_F(DrawingTest, TheNextRoomIsDrawnOnlyAsFarAsItShowsThroughAnOpenPortal) {
    root.Add<RenderZone>().bounds = {{-9, -2, -9}, {9, 3, 0}};
    root.Add<RenderZone>().bounds = {{-9, -2, 0}, {9, 3, 9}};
    auto& portal = root.AddChild("Doorway", {0, -1, 0}).Add<OcclusionPortal>();
    AddCube(root.AddChild("In line", {0, 0, 5}), Red);
    // The line from the camera at z -4 crosses the boundary at x 5 * 4 / 9 = 2.2, beside the
    // doorway.
    AddCube(root.AddChild("Round the corner", {5, 0, 5}), Green);

    const Snapshot open = Look();
    EXPECT_GT(open.CountPixels(Red), 0);
    EXPECT_EQ(open.CountPixels(Green), 0);
    EXPECT_GT(Snapshot::From({0, 0, -0.01f}, {5, 0, 5}).CountPixels(Green), 0) << "standing in the doorway";
    portal.SetOpen(false);
    EXPECT_EQ(Look().statistics.triangles, 0);
    // Reaches from z -0.01 to 0.01, so it lies in both zones and must show although the portal is
    // closed.
    MeshBuilder().Glow(Blue).Box({}, {1, 1, 0.02f}).AddTo(root.AddChild("On the boundary"));
    EXPECT_GT(Look().CountPixels(Blue), 0);
}

TEST_F(DrawingTest, WhatIsInFirstPersonShowsEvenInsideAWall) {
    AddCube(root.AddChild("Wall"), Red, 3);
    SceneObject& hands = root.AddChild("Hands");
    hands.Add<FirstPersonView>();
    SceneObject& book = root.AddChild("Book");
    AddCube(book, Green);
    EXPECT_EQ(Look().CountPixels(Green), 0);
    // The book was made as an ordinary object, so its new parent alone has to change how it is
    // drawn.
    book.SetParent(&hands);
    EXPECT_GT(Look().CountPixels(Green), 1000);
}

TEST_F(DrawingTest, AnOutlineRimsItsObjectAndOnlyItsBackPassShowsThroughWalls) {
    SceneObject& cube = root.AddChild("Cube");
    AddCube(cube, Red);
    Outline& outline = cube.Add<Outline>();
    outline.width = 20;
    outline.single.color = outline.back.color = Green;
    const Snapshot outlined = Look();
    EXPECT_GT(outlined.CountPixels(Green), 200);
    outline.SetEnabled(false);
    // The rim lies outside the object: the cube covers as many pixels with it as without.
    EXPECT_EQ(Look().CountPixels(Red), outlined.CountPixels(Red));
    EXPECT_EQ(Look().CountPixels(Green), 0);

    outline.SetEnabled(true);
    // Encloses the cube completely, so that from here on only what is drawn through walls can
    // show.
    AddCube(root.AddChild("Wall"), Blue, 3);
    EXPECT_EQ(Look().CountPixels(Green), 0);
    outline.style = OutlineStyle::FrontBack;
    outline.back.fillColor = Red;
    EXPECT_GT(Look().CountPixels(Green), 200);
    EXPECT_GT(Look().CountPixels(Red), 1000);
}

TEST_F(DrawingTest, TheSkyFollowsItsProperties) {
    // The material kept here shares its properties with the one in the settings, so setting them
    // below changes the sky that is drawn.
    const Material sky = RenderSettings::Current().sky = RenderSettings::MakeSky();
    const auto lookUp = [] { return Snapshot::From({}, {0, 0.4f, 1}); };
    const Snapshot before = lookUp();
    sky.SetFloat("_Rotation", 15);
    EXPECT_NE(lookUp().pixels.bytes, before.pixels.bytes);
    sky.SetColor("_Tint", Blue);
    sky.SetFloat("_Exposure", 0.2f);
    EXPECT_EQ(lookUp().CountPixels({0, 0, 0.46f}), 320 * 180);
}

} // namespace
