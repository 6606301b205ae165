/*
 * Feeds raw touches, keys and mouse buttons into the input layer and reads back what a game sees
 * frame by frame. Events sent together are spread over frames, so that no phase is lost. The later
 * tests cover who gets the mouse and the keys: the pointer's capture and a modal owner decide
 * that.
 */
#include <gmock/gmock.h>

#include "platform/application/Application.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRelease.h"
#include "tests/support/EngineTest.h"

using InputTest = EngineTest;

TEST_F(InputTest, ATouchGoesThroughItsPhasesEvenWhenSentAllAtOnce) {
    std::vector<TouchPhase> phases;
    const auto watch = [&](int frames) {
        while (frames-- > 0) {
            RunFrames();
            if (const Touch* touch = Input::FindTouch(4)) phases.push_back(touch->phase);
        }
    };
    Input::Inject::FingerDown(4, {10, 10});
    Input::Inject::FingerMove(4, {30, 10});
    watch(3);
    // Three events arrive before any frame. The old touch has to end in one frame before the same
    // finger can begin again in another.
    Input::Inject::FingerUp(4, {30, 10});
    Input::Inject::FingerDown(4, {10, 10});
    Input::Inject::FingerCancel(4);
    watch(5);

    using enum TouchPhase;
    EXPECT_THAT(phases, testing::ElementsAre(Began, Moved, Stationary, Ended, Began, Canceled));
}

TEST_F(InputTest, AQuickKeyPressIsSeenForOneFrameEachWay) {
    Input::Inject::KeyDown(Key::W);
    Input::Inject::KeyUp(Key::W);
    RunFrames();
    EXPECT_TRUE(Input::WasPressed(Key::W));
    EXPECT_EQ(Input::MoveAxes(), Vec2(0, 1));
    EXPECT_EQ(Input::Kind(), InputKind::KeyboardAndMouse);
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::W));
    EXPECT_FALSE(Input::WasPressed(Key::W) || Input::IsHeld(Key::W));
}

TEST_F(InputTest, TheMouseIsAFingerOnlyWhileThePointerIsFree) {
    // The touch is looked up in the first frame, while the click is down. The two further frames
    // let the release pass, so that the next call starts clean.
    const auto clickTouches = [this] {
        Input::Inject::KeyDown(Key::MouseLeft);
        Input::Inject::KeyUp(Key::MouseLeft);
        RunFrames();
        const bool touches = Input::FindTouch(0) != nullptr;
        RunFrames(2);
        return touches;
    };
    Input::SetCaptureWanted(this, true);
    // Wanting the capture is not enough: it takes hold once the input kind is keyboard and mouse.
    EXPECT_TRUE(clickTouches());
    Input::SetKind(InputKind::KeyboardAndMouse);
    EXPECT_FALSE(clickTouches());

    // An active PointerRelease frees the pointer, and so does a held left Alt, each for as long as
    // it lasts.
    SceneObject& popover = Spawn<PointerRelease>().Node();
    EXPECT_TRUE(clickTouches());
    popover.SetActive(false);
    EXPECT_FALSE(clickTouches());

    Input::Inject::KeyDown(Key::LeftAlt);
    EXPECT_TRUE(clickTouches());
    Input::Inject::ReleaseAll();
    EXPECT_FALSE(clickTouches());

    Application::SetFocus(false);
    EXPECT_FALSE(Input::IsPointerCaptured());
}

TEST_F(InputTest, AModalOwnerHidesTheKeysUntilItIsGone) {
    SceneObject& advert = SceneObject::Create("Advert");
    Input::SetModal(&advert, true);
    Input::Inject::KeyDown(Key::W);
    RunFrames();
    EXPECT_FALSE(Input::IsHeld(Key::W));
    advert.Destroy();
    RunFrames();
    // The key was never lifted, so it is seen as held once its modal owner is gone, without a new
    // press.
    EXPECT_TRUE(Input::IsHeld(Key::W));
}
