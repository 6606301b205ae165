#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/GameLayers.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "tests/fixtures/GameTest.h"
#include "tests/player/DrawnSurfaces.h"
#include "tests/playtest/player/AutoPlayer.h"

namespace {

/// Of a character's drawn head, around the middle that is this far above its bone, the neck.
constexpr float HeadAboveNeck = 0.24f;
constexpr float HeadRadius = 0.3f;
/// What is solid to the eye: walls, door leaves, furniture, pins, buildings and bodies.
constexpr LayerMask Solid =
    LayerMask::Of({GameLayers::Default, GameLayers::Door, GameLayers::Interactable, GameLayers::Character});

/// Plays for a while, carelessly, and looks after each frame at what the near plane cuts into.
class EyesInPlayTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    /// What the eyes are in now, or nothing.
    static std::string WhatTheEyesAreIn(const Playtest::PlayedGame& game) {
        const Camera* camera = Camera::Current();
        if (!camera || camera != Camera::Main()) return {};
        const Vec3 eye = camera->Node().Position();
        const float reach = NearPlaneReach(*camera);
        const SceneObject& own = game.body.Node();
        for (const Collider* collider : Physics::OverlapSphere(eye, reach, Solid)) {
            if (collider->IsTrigger() || collider->Node().IsWithin(own)) continue;
            return fmt::format("the collider of {}", collider->Node().Path());
        }
        for (const NavAgent* agent : Scene::FindAll<NavAgent>()) {
            const SceneObject* neck = agent->Node().FindDescendant("Head");
            if (!neck) continue;
            const Vec3 head = neck->TransformPoint({0, HeadAboveNeck, 0});
            if (glm::distance(head, eye) < HeadRadius + reach)
                return fmt::format("the head of {}, {:.2f} m off", agent->Node().Path(), glm::distance(head, eye));
        }
        // Hair, hats and furniture are drawn past their colliders.
        if (const NearestSurface drawn = NearestDrawnSurface(*camera, reach); drawn.distance < reach) {
            return fmt::format("what is drawn at ({:.2f}, {:.2f}, {:.2f}){}", drawn.point.x, drawn.point.y,
                               drawn.point.z, drawn.isSkinned ? ", on somebody" : "");
        }
        return {};
    }

    /// The first few frames in which the eyes were in something, with where.
    std::vector<std::string> Play(Playtest::PlayOptions options, float seconds) {
        Playtest::AutoPlayer player(options);
        std::vector<std::string> found;
        int frames = 0;
        player.OnFrame += {this, [&](double) {
                               ++frames;
                               if (found.size() >= 8) return;
                               // A restart from the settings makes a new scene.
                               const Playtest::PlayedGame* game = player.Game();
                               if (!game) return;
                               if (const std::string what = WhatTheEyesAreIn(*game); !what.empty()) {
                                   const Vec3 eye = Camera::Main()->Node().Position();
                                   found.push_back(fmt::format("frame {} at ({:.2f}, {:.2f}, {:.2f}): {}", frames,
                                                               eye.x, eye.y, eye.z, what));
                               }
                           }};
        player.PlayUntil([] { return false; }, seconds);
        EXPECT_GT(frames, 60 * seconds / 2) << "too little was played to tell";
        return found;
    }
};

TEST_F(EyesInPlayTest, TheNearPlaneCutsIntoNothingWhilePlayingAsAPersonWould) {
    EXPECT_THAT(Play({.seed = 900123}, 240), testing::IsEmpty());
}

// Careless play walks into people, bumps into furniture and stands where things are built.
TEST_F(EyesInPlayTest, TheNearPlaneCutsIntoNothingWhilePlayingCarelessly) {
    EXPECT_THAT(Play({.seed = 900321, .isChaotic = true}, 240), testing::IsEmpty());
}

// By keys and mouse, at the frame rate of a slow machine, with the long frames of one who is careless.
TEST_F(EyesInPlayTest, TheNearPlaneCutsIntoNothingWhilePlayingByKeysAtThirtyFrames) {
    EXPECT_THAT(
        Play({.input = InputKind::KeyboardAndMouse, .seed = 900555, .isChaotic = true, .frameSeconds = 1 / 30.0f}, 240),
        testing::IsEmpty());
}

} // namespace
