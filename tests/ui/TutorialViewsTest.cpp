/*
 * Drives the two tutorial overlays with injected fingers and simulated time, on a small scene with
 * just the controls they need. The hand lesson listens to the joystick and look area, while the
 * chief's texts answer to taps anywhere. Both report their end through the same callback, whose
 * count must be exactly one.
 */
#include "content/screens/Overlays.h"
#include "foundation/config/prison/ChiefTutorialStepConfig.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "platform/input/Input.h"
#include "tests/support/EngineTest.h"
#include "ui/animators/GUITutorialHand.h"
#include "ui/tutorial/AnimatedTextReveal.h"
#include "ui/tutorial/GUIChiefTutorialView.h"
#include "ui/tutorial/GUIHandTutorialView.h"

namespace {

using namespace Input::Inject;

class TutorialViewsTest : public EngineTest {
protected:
    TutorialViewsTest() {
        Scene::Build([&] {
            RectTransform& root = Canvas::Create("Screen").Rectangle();
            controls = &root.Node().Add<MobilePlayerInputHandler>();
            RectTransform &area = root.AddChild("Look"), &stick = root.AddChild("Stick");
            area.Stretch();
            // The stick covers the lower left 700 by 700, so a finger at (200, 200) walks and one
            // at (900, 400) looks around.
            stick.Place(Anchor::BottomLeft, {}, {700, 700});
            controls->lookArea = area.Node().Add<LookArea>();
            controls->joystick = stick.Node().Add<Joystick>();
            controls->joystick->background = stick.AddChild("Ring");
            controls->joystick->handle = stick.AddChild("Knob");
            hand = &Content::BuildHandTutorial(root, *controls, root, root);
            chief = &Content::BuildChiefTutorial(root);
        });
    }

    // The frames after release let the views take note of it before the next step.
    void Hold(Vec2 point, float seconds) {
        FingerDown(1, point);
        RunSeconds(seconds);
        FingerUp(1, point);
        RunFrames(2);
    }

    // Texts are added to the step, not replaced, so a second call in one test would show the
    // earlier ones again.
    void Say(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) step.stepTexts.push_back(LocalizedString::Literal(text));
        chief->ShowChiefTutorialStepConfig(step, onCompleted);
    }

    MobilePlayerInputHandler* controls = nullptr;
    GUIHandTutorialView* hand = nullptr;
    GUIChiefTutorialView* chief = nullptr;
    ChiefTutorialStepConfig step;
    int completions = 0;
    Callback<> onCompleted{this, [this] { ++completions; }};
};

TEST_F(TutorialViewsTest, ASecondOfWalkingAndThenASecondOfLookingEndTheLesson) {
    hand->ShowMoveAndCameraRotateTutorial(onCompleted);
    RunSeconds(3);
    EXPECT_TRUE(hand->hand->IsVisible());
    // Walking time adds up over separate touches: 0.6 alone is too short, but with the next 0.6 it
    // passes one second.
    Hold({200, 200}, 0.6f);
    FingerDown(2, {200, 200});
    RunSeconds(0.6f);
    // Finger 2 is never lifted by the test, so the lesson itself has to end the drag when it moves
    // on to looking.
    EXPECT_FALSE(controls->joystick->IsDragging()) << "the drag is ended for the player";
    EXPECT_EQ(hand->hand->Node().Parent(), &hand->touchPanelContainer->Node());
    // Changing the kind of input halfway must not break the lesson or finish it early.
    Input::FixKind(InputKind::KeyboardAndMouse);
    RunFrames(2);
    // Looking for 0.8 seconds falls short of the second that is asked for; the longer hold
    // completes it.
    Hold({900, 400}, 0.8f);
    EXPECT_EQ(completions, 0);
    Hold({900, 400}, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(hand->hand->IsVisible());
}

TEST_F(TutorialViewsTest, TapsCompleteEachTextAndThenCloseTheOverlayOnce) {
    const auto tap = [&] { Hold({640, 600}, 0.05f); };
    Say({"The first text.", "The second text."});
    tap();
    RunSeconds(0.5f);
    EXPECT_TRUE(chief->stepTypingTextReveal->IsAnimating()) << "a tap while it comes up does not count";
    tap();
    // The first text has 15 characters, so index 14 is its last. This tap fills in the text
    // without moving on, and the hint to continue isn't up yet.
    EXPECT_EQ(chief->stepText->CharacterTint(14).a, 1);
    EXPECT_FALSE(chief->tapToContinueView->IsActiveSelf());
    tap();
    EXPECT_EQ(chief->stepText->Text(), "The second text.");
    RunSeconds(3);
    EXPECT_TRUE(chief->tapToContinueView->IsActiveSelf());
    // The second tap comes while the overlay is closing and must not report the end again.
    tap();
    tap();
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(chief->Node().IsActive());
}

TEST_F(TutorialViewsTest, TwentyCharactersAreOpaqueAfter29WaitsAndDoneAfter32) {
    Say({std::string(20, 'x')});
    ASSERT_TRUE(RunUntil([&] { return chief->stepTypingTextReveal->IsAnimating(); }));
    for (int waits = 1; waits <= 32; ++waits) {
        Engine::RunFrame(0.071f);
        // Compared both ways: the last of the 20 characters may not be opaque before wait 29 and
        // must stay so from then on. From 29 to 31 the text is fully readable, yet the reveal
        // still counts as running.
        EXPECT_EQ(chief->stepText->CharacterTint(19).a == 1, waits >= 29) << waits;
        EXPECT_EQ(chief->stepTypingTextReveal->IsAnimating(), waits < 32) << waits;
    }
}

} // namespace
