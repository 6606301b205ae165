/*
 * Builds a floor, a touch canvas and a player, then checks how fingers, keys and the mouse make
 * him walk, look, jump and stop. Input passes through the joystick and the look area of the mobile
 * handler, which the tuner refers to, and from there to the controller. The tests read the result
 * from his yaw, pitch and position and from the list of move conditions he reports. Several of
 * them require a turn to depend on the length of a drag and not on the number or length of the
 * frames it took.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/application/Application.h"
#include "platform/canvas/Canvas.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/input/SdlInput.h"
#include "platform/physics/CharacterController.h"
#include "platform/tweens/Tweens.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Input::Inject;
using enum MoveCondition;

// The first point lies inside the stick's zone of 700 by 700, the second to the right of it, where
// only the look area is.
constexpr Vec2 OnStick{200, 200}, OnLookArea{900, 400};

class FirstPersonTest : public EngineTest {
protected:
    FirstPersonTest() {
        Scene::Build([&] {
            // The box is 1 high and its centre is at -0.5, so the floor's surface is at y 0.
            SceneObject::Create("Floor").Add<BoxCollider>(Vec3(100, 1, 100), Vec3(0, -0.5f, 0));
            SceneObject& canvas = SceneObject::Create("Canvas");
            canvas.Add<Canvas>();
            RectTransform& area = RectTransform::Of(canvas).AddChild("Look");
            area.Stretch();
            // The zone is added after the look area, which fills the canvas, and so gets the
            // touches in its corner first.
            RectTransform& zone = RectTransform::Of(canvas).AddChild("Stick");
            zone.Place(Anchor::BottomLeft, {0, 0}, {700, 700});
            controls = &canvas.Add<MobilePlayerInputHandler>();
            controls->lookArea = area.Node().Add<LookArea>();
            controls->joystick = zone.Node().Add<Joystick>();
            controls->joystick->background = zone.AddChild("Ring");
            controls->joystick->handle = controls->joystick->background->AddChild("Knob");

            SceneObject& body = SceneObject::Create("Player");
            tuner = &body.Add<PlayerInputTuner>();
            tuner->mobileInputHandler = controls;
            player = &body.Add<FirstPersonController>();
            player->body = body.Add<CharacterController>();
            player->cameraPivot = body.AddChild("Eyes", {0, 1.6f, 0});
        });
        player->Init(*tuner);
        // A change reported while the player settles would land in the list too, and the tests
        // expect it to begin with the first walk.
        player->OnMoveConditionChanged += {this, [this](MoveCondition next) { conditions.push_back(next); }};
        RunFrames(2);
    }

    // The finger stays down at the end. A test that wants it lifted has to do that itself.
    void Drag(int finger, Vec2 from, Vec2 by) {
        FingerDown(finger, from);
        RunFrames();
        FingerMove(finger, from + by);
        RunFrames(2);
    }

    MobilePlayerInputHandler* controls = nullptr;
    PlayerInputTuner* tuner = nullptr;
    FirstPersonController* player = nullptr;
    std::vector<MoveCondition> conditions;
};

TEST_F(FirstPersonTest, TwoFingersWalkAndLookAtOnceUntilTheInputIsReset) {
    tuner->SetKind(InputKind::Touch);
    tuner->SetSensitivity(0.2f);
    Drag(1, OnStick, {0, 150});
    Drag(2, OnLookArea, {300, -50});
    EXPECT_TRUE(controls->joystick->IsDragging() && controls->lookArea->IsPressed());
    // The turn is 300 * 0.2 * 1.5 = 90 degrees, where 1.5 is 1080 over the screen's height.
    // Dragging down by 50 gives a pitch of 15, so looking down is positive.
    EXPECT_NEAR(player->Yaw(), 90, 0.1f);
    EXPECT_NEAR(player->Pitch(), 15, 0.1f);
    RunSeconds(1);
    // At a yaw of 90 forward is along x, so the stick, still pushed up, carries him that way.
    EXPECT_NEAR(player->Node().Position().x, player->walkSpeed, 0.4f);

    controls->ResetInput();
    // Both fingers are still on the screen after the reset. Their further moves must neither walk
    // nor turn him, until they are lifted and put down again.
    FingerMove(1, OnStick + Vec2(0, 160));
    FingerMove(2, OnLookArea);
    RunSeconds(0.2f);
    EXPECT_FALSE(controls->joystick->IsDragging() || controls->lookArea->IsPressed());
    EXPECT_NEAR(player->Yaw(), 90, 0.1f);
    EXPECT_THAT(conditions, testing::ElementsAre(Walk, Idle));
}

TEST_F(FirstPersonTest, ADragTurnsByItsLengthWhateverItsSpeed) {
    tuner->SetKind(InputKind::Touch);
    tuner->SetSensitivity(0.2f);
    // The same drag of 450 pixels is cut into 1, 3 or 40 moves. The turns add up beyond a full
    // circle, so the yaw is compared by DeltaAngle.
    for (const int frames : {1, 3, 40}) {
        const float yaw = player->Yaw();
        FingerDown(2, OnLookArea);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            FingerMove(2, OnLookArea + Vec2(450.0f * frame / frames, 0));
            // A slow finger is seen in long frames and short ones alike.
            Engine::RunFrame(frame % 2 ? 1.0f / 60 : 1.0f / 15);
        }
        FingerUp(2, OnLookArea + Vec2(450, 0));
        RunFrames(2);
        // 0.2 degrees for each pixel of a screen 1080 high.
        EXPECT_NEAR(Math::DeltaAngle(yaw, player->Yaw()), 450 * 0.2f * 1080 / Screen::Height(), 0.1f)
            << frames << " frames";
    }
}

TEST_F(FirstPersonTest, TheWindowsFingerEventsTurnByTheDragsLengthWhateverItsSpeed) {
    tuner->SetKind(InputKind::Touch);
    tuner->SetSensitivity(0.2f);
    // The window gives a finger's place as shares of its size, from the top left.
    const auto send = [](Uint32 type, Vec2 point) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = 3;
        event.tfinger.fingerId = 11;
        event.tfinger.x = point.x / Screen::Size().x;
        // SDL counts y from the top and the input code from the bottom, hence the flip.
        event.tfinger.y = 1 - point.y / Screen::Size().y;
        InjectSdlEvent(event);
    };
    // From a flick that is over before the next frame to a slow drag seen in 40 frames of uneven length.
    for (const int frames : {0, 1, 5, 40}) {
        const float yaw = player->Yaw();
        send(SDL_FINGERDOWN, OnLookArea);
        for (int move = 1; move <= 40; ++move) {
            send(SDL_FINGERMOTION, OnLookArea + Vec2(450.0f * move / 40, 0));
            // Frames run after every 40 / frames moves, for 5 frames after every eighth. With 0
            // nothing runs until the finger is up, and the first condition also keeps the division
            // from being reached.
            if (frames > 0 && move % (40 / frames) == 0) Engine::RunFrame(move % 2 ? 1.0f / 60 : 1.0f / 15);
        }
        send(SDL_FINGERUP, OnLookArea + Vec2(450, 0));
        RunFrames(3);
        EXPECT_NEAR(Math::DeltaAngle(yaw, player->Yaw()), 450 * 0.2f * 1080 / Screen::Height(), 0.1f)
            << frames << " frames";
    }
}

TEST_F(FirstPersonTest, HeStopsAsSoonAsTheStickIsLetGo) {
    tuner->SetKind(InputKind::Touch);
    Drag(1, OnStick, {0, 150});
    RunSeconds(1);
    FingerUp(1, OnStick + Vec2(0, 150));
    // These two frames let the lift arrive. From then on he may not glide even a centimetre.
    RunFrames(2);
    const Vec3 letGo = player->Node().Position();
    RunSeconds(0.5f);
    EXPECT_LT(glm::distance(player->Node().Position(), letGo), 0.01f);
    EXPECT_EQ(player->CurrentMoveCondition(), Idle);
}

TEST_F(FirstPersonTest, KeysAndMouseCountAsTheTouchControls) {
    tuner->SetKind(InputKind::KeyboardAndMouse);
    KeyDown(Key::W);
    MouseMove({0, 0}, {100, 0});
    RunFrames(2);
    EXPECT_TRUE(controls->joystick->IsDragging() && controls->lookArea->IsPressed());
    EXPECT_NEAR(player->Yaw(), 15, 0.1f);

    // The stick is let go while W is still down. The expected list below has no Idle between Walk
    // and Run, so the key itself keeps him walking.
    controls->joystick->Release();
    RunSeconds(0.5f);
    EXPECT_FALSE(controls->joystick->IsDragging()) << "a key that is still held must not restart the drag";
    EXPECT_FALSE(controls->lookArea->IsPressed());

    KeyDown(Key::LeftShift);
    RunFrames(2);
    KeyDown(Key::Space);
    RunSeconds(1);
    // Run is qualified because in a test's body the plain name finds the member function of
    // testing::Test.
    EXPECT_THAT(conditions, testing::ElementsAre(Walk, MoveCondition::Run, Jump, Fall, Fell, MoveCondition::Run));
}

TEST_F(FirstPersonTest, WithInputOffThePlayerStandsAndThePointerIsFree) {
    tuner->SetKind(InputKind::KeyboardAndMouse);
    EXPECT_TRUE(Input::IsPointerCaptured());
    player->SetInputEnabled(false);
    // Placing him by code must still work with the input off, while the held W must not move him
    // from there.
    player->SetPosition({3, 0, 4});
    KeyDown(Key::W);
    RunSeconds(0.5f);
    EXPECT_LT(glm::distance(player->Node().Position(), Vec3(3, 0, 4)), 1e-3f);
    EXPECT_FALSE(Input::IsPointerCaptured());
}

TEST_F(FirstPersonTest, LookingGoesOnFromWhatATweenWroteAndIsClamped) {
    tuner->SetKind(InputKind::KeyboardAndMouse);
    Tweens::LookAt(player->Node(), {-5, 0, 0}, 0.1f);
    Tweens::LocalRotate(*player->cameraPivot, Math::Euler(10, 0, 0), 0.1f);
    // The tweens need 0.1 seconds, so they are over before the mouse moves and can't overwrite its
    // turn.
    RunSeconds(0.3f);
    MouseMove({0, 0}, {100, -100});
    RunFrames();
    // Looking towards negative x is a yaw of -90, and 100 mouse units add 15. The pitch goes from
    // the tween's 10 to 25 in the same way.
    EXPECT_NEAR(Math::DeltaAngle(player->Yaw(), -75), 0, 0.1f);
    EXPECT_NEAR(player->Pitch(), 25, 0.1f);
    // A move this long would turn him far past the vertical, so the pitch has to stop at its lower
    // limit, which is the upward one.
    MouseMove({0, 0}, {0, 5000});
    RunFrames();
    EXPECT_NEAR(player->Pitch(), player->minPitch, 0.1f);
}

} // namespace
