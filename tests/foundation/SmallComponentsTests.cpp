/*
 * Checks small helpers one by one: random picks, taps, hand placement, a clock, a camera shake and
 * layout tools. The tests share nothing but the engine fixture. Each spawns what it needs, drives
 * it by direct calls or by running frames, and compares the outcome with numbers worked out by
 * hand.
 */
#include <gmock/gmock.h>

#include "foundation/components/Clock.h"
#include "foundation/components/HandsScaler.h"
#include "foundation/components/TapInputTracker.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/scenetools/CameraTools.h"
#include "foundation/scenetools/LayoutTools.h"
#include "platform/application/Application.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

using SmallComponentsTest = EngineTest;

TEST_F(SmallComponentsTest, RandomPicksNeverRepeat) {
    using namespace EnumerableExtensions;
    std::vector<int> list{1, 2, 3, 4};
    // An empty list gives a default value, here 0, instead of failing.
    EXPECT_EQ(RandomObject(std::vector<int>()), 0);
    EXPECT_EQ(RandomObject(std::vector{7, 7}, 7), 7);
    // Asking for 5 out of 4 is allowed: this call gives the list back in its own order, while
    // RandomObjects gives the same four in any order.
    EXPECT_EQ(RandomUniqueObjects(list, 5), list);
    EXPECT_THAT(RandomObjects(list, 5), testing::UnorderedElementsAreArray(list));

    const std::vector<int> removed = RemoveRandomObjects(list, 2);
    ASSERT_EQ(removed.size(), 2u);
    list.insert(list.end(), removed.begin(), removed.end());
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4));
}

TEST_F(SmallComponentsTest, OnlyAShortStrokeIsATap) {
    auto& tracker = Spawn<TapInputTracker>();
    std::vector<float> taps;
    tracker.OnTapDetected += {this, [&](Vec2 point) { taps.push_back(point.x); }};
    for (float x : {9.9f, 10.0f}) {
        tracker.OnPointerDown({});
        tracker.OnPointerUp({.position = {x, 0}});
        // A release without a press before it must not count. If it did, it would add a 0 to the
        // taps.
        tracker.OnPointerUp({});
    }
    EXPECT_THAT(taps, ElementsAre(9.9f));
}

TEST_F(SmallComponentsTest, TheHandsFollowTheScreensShape) {
    // The height is 1000, so the ratios are 0.5, 1.5 and 4. The full depth of 4 belongs to ratio 2
    // and is not exceeded at 4; 1.5, halfway from 1 to 2, gives half of it.
    for (const auto& [width, depth] : {std::pair(500, 0.0f), {1500, 2.0f}, {4000, 4.0f}}) {
        Screen::SetSize(width, 1000);
        auto& scaler = Spawn<HandsScaler>([](HandsScaler& made) { made.maxRatioHandsScale = {2, {0, 0, 4}}; });
        EXPECT_FLOAT_EQ(scaler.Node().LocalPosition().z, depth);
    }
}

TEST_F(SmallComponentsTest, TheClockShowsHalfPastThree) {
    auto& clock = Spawn<Utils::Clock>([](Utils::Clock& made) {
        made.minuteHandContainer = made.Node().AddChild("Minutes");
        made.hourHandContainer = made.Node().AddChild("Hours");
    });
    RunFrames();
    // Moves the clock from now to 15:30 tomorrow, so the amount is positive at any hour. From
    // 10:20 it is 29 * 60 + 10 = 1750 minutes.
    clock.AddMinutes((24 + 15 - Time::Local().hour) * 60 + 30 - Time::Local().minute);
    RunFrames();
    EXPECT_NEAR(clock.minuteHandContainer->LocalEulerAngles().z, 180, 6);
    // Half past three is 3.5 * 30 = 105 degrees clockwise, which is 255 as a positive angle about
    // z. The tolerances, 6 here for the minute hand and 0.6 for the hour hand, leave room for a
    // minute passing during the test.
    EXPECT_NEAR(clock.hourHandContainer->LocalEulerAngles().z, 360 - 105, 0.6f);
}

TEST_F(SmallComponentsTest, AShakeOutlastsItsDurationAndEndsInPlace) {
    auto& shake = Spawn<CameraShake>();
    shake.Node().SetLocalPosition({5, 5, 5});
    shake.Shake(0, 1);
    RunSeconds(0.1f);
    // The shake is still running after a duration of 0. It moves the node near the origin, not
    // around its resting place, where x would be about 5.
    EXPECT_LT(shake.Node().LocalPosition().x, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(shake.Node().LocalPosition(), Vec3(5));
}

TEST_F(SmallComponentsTest, LayoutToolsPlaceWrapAndScatter) {
    AllowUnsetFields();
    const Template empty = Template::Define("Empty", [](SceneObject&) {});
    auto& matrix = Spawn<Tools::TransformsMatrixDistribution>();
    SceneObject& root = matrix.Node();
    // Four beds in rows of three, so that the last one has to wrap.
    for (int i = 0; i < 4; ++i) root.AddChild("Bed");
    matrix.startPoint = matrix.objectsContainer = root;
    matrix.matrixSize = {3, 0};
    matrix.Distribute();
    auto& replacing = root.Add<Tools::Replacing>();
    replacing.prefab = empty;
    replacing.Replace();
    EXPECT_EQ(root.FindDescendant("Cell-4")->Children().at(0)->Position(), Vec3(0, 3, 4));

    auto& points = root.Add<Brackenwhistle::Game::Generation::GenerationPointsDistributor>();
    points.generationPointPrefab = empty;
    points.offset = {1, 0, 1};
    points.pointsContainer = root.AddChild("Points");
    points.restrictingCollidersContainer = root.AddChild("Inside");
    points.excludingCollidersContainer = root.AddChild("Outside");
    points.restrictingCollidersContainer->AddChild("Two by two").Add<BoxCollider>(Vec3(3));
    points.excludingCollidersContainer->AddChild("Corner").Add<BoxCollider>();
    points.Distribute();
    // A second run must replace the points of the first. The inner box has room for two by two,
    // the corner box takes one away, and 3 remain rather than 6.
    points.Distribute();
    EXPECT_EQ(points.pointsContainer->Children().size(), 3u);
}

} // namespace
