/*
 * Puts canvas widgets under a shared root, sends them finger, mouse and key input, and compares
 * what handlers and callbacks report with what a player could really touch. Injected input takes
 * effect when frames run, so a test injects, runs frames and then looks. Buttons append their
 * names to one string in the fixture, and reading that string empties it, so an assertion sees the
 * clicks since the last reading. The widget tests instead subscribe lambdas that store the
 * reported values.
 */
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Slider.h"
#include "platform/debug/DebugPanel.h"
#include "tests/platform/canvas/CanvasTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the finger number for down and up but not for a click, so a test can tell whose press
// ended where. Its contents stay in arrival order.
class Recorder final : public Component, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { heard.push_back(fmt::format("down {}", event.fingerId)); }
    void OnPointerUp(const PointerEvent& event) override { heard.push_back(fmt::format("up {}", event.fingerId)); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }

    std::vector<std::string> heard;
};

class PointerTest : public CanvasTest {
protected:
    Button& AddButton(RectTransform& parent, const std::string& name, Rect place = {0, 0, 200, 200}) {
        auto& button = AddBox(parent, place).Node().Add<Button>();
        button.OnClick += {this, [this, name] { _clicks += name; }};
        return button;
    }

    // The exchange hands over the clicks and leaves an empty string, so an earlier tap can't
    // satisfy a later assertion.
    std::string Clicks() { return std::exchange(_clicks, {}); }

    std::string Tapped(Vec2 point = {100, 100}) {
        Tap(point);
        return Clicks();
    }

    // Down and up are queued together and seen in separate frames, hence two frames before the
    // clicks are read.
    std::string Pressed(Key key) {
        Input::Inject::KeyDown(key);
        Input::Inject::KeyUp(key);
        RunFrames(2);
        return Clicks();
    }

private:
    std::string _clicks;
};

} // namespace

TEST_F(PointerTest, EachFingerReachesEveryHandlerAndItsUpFollowsItsDown) {
    SceneObject& left = AddBox(*root, {0, 0, 200, 200}).Node();
    auto& first = left.Add<Recorder>();
    auto& second = left.Add<Recorder>();
    auto& right = AddBox(*root, {400, 0, 200, 200}).Node().Add<Recorder>();

    Input::Inject::FingerDown(1, {100, 100});
    Input::Inject::FingerDown(2, {500, 100});
    RunFrames();
    // The object goes inactive while finger 1 is still on it. Its handlers must still hear the up
    // that ends their down, but no click.
    left.SetActive(false);
    // Finger 1 is lifted over the right box, which must not hear it, because an up belongs to the
    // object that got the down.
    Input::Inject::FingerUp(1, {500, 100});
    Input::Inject::FingerUp(2, {500, 100});
    RunFrames();

    EXPECT_THAT(first.heard, ElementsAre("down 1", "up 1"));
    EXPECT_EQ(second.heard, first.heard);
    EXPECT_THAT(right.heard, ElementsAre("down 2", "up 2", "click"));
}

TEST_F(PointerTest, ACancelledOrReleasedTouchIsNoClick) {
    auto& recorder = AddBox(*root, {0, 0, 200, 200}).Node().Add<Recorder>();
    Input::Inject::FingerDown(1, {100, 100});
    Input::Inject::FingerCancel(1);
    Input::Inject::FingerDown(2, {100, 100});
    RunFrames(3);
    // Releasing ends the press at once as far as the handler is concerned, so the real lift that
    // follows must not add a second "up 2" or a click.
    Pointers::Release(recorder.Node());
    Input::Inject::FingerUp(2, {100, 100});
    RunFrames(2);
    EXPECT_THAT(recorder.heard, ElementsAre("down 1", "up 1", "down 2", "up 2"));
}

TEST_F(PointerTest, AGroupsThreeSettingsAreIndependentAndInherited) {
    AddButton(*root, "below");
    auto& group = AddBox(*root, {0, 0, 200, 200}).Node().Add<CanvasGroup>();
    RectTransform& between = AddBox(group.Rectangle(), {0, 0, 200, 200});
    // A group with default settings lies between the outer group and the button, so the outer
    // settings have to reach through it.
    between.Node().Add<CanvasGroup>();
    Button& button = AddButton(between, "above");

    // Invisible is not untouchable: at alpha 0 the button still takes the tap.
    group.SetAlpha(0);
    EXPECT_EQ(Tapped(), "above");
    // Without interaction the button stays silent but still covers "below", so nobody is clicked.
    // Only when the group stops blocking touches does the tap fall through.
    group.SetInteractable(false);
    EXPECT_EQ(Tapped(), "");
    EXPECT_FALSE(Pointers::PressPoint(button.Node()));
    group.SetBlocksTouches(false);
    EXPECT_EQ(Tapped(), "below");
}

TEST_F(PointerTest, NestedCanvasesSortAndSwitchOff) {
    auto& nested = AddButton(*root, "early").Node().Add<Canvas>();
    AddButton(*root, "late");
    // The order counts only together with overrideSorting. Until then the later sibling lies on
    // top.
    nested.sortingOrder = 5;
    EXPECT_EQ(Tapped(), "late");
    nested.overrideSorting = true;
    EXPECT_EQ(Tapped(), "early");
    nested.SetEnabled(false);
    EXPECT_EQ(Tapped(), "late");
}

TEST_F(PointerTest, APressPointAvoidsWhatCoversOrMasksTheButton) {
    RectTransform& mask = AddBox(*root, {0, 0, 200, 200});
    mask.clipsChildren = true;
    Button& button = AddButton(mask, "button");
    // The cover leaves the strip from x 150 to 200 free. A tap at 100 hits the cover, so the press
    // point has to come from that strip.
    AddBox(*root, {0, 0, 150, 200}).blocksTouches = true;
    EXPECT_EQ(Tapped(), "");
    EXPECT_EQ(Tapped(Pointers::PressPoint(button.Node()).value()), "button");

    // This moves the button out of its 200 wide mask, where it can be neither seen nor pressed.
    button.Rectangle().SetAnchoredPosition({300, 0});
    EXPECT_FALSE(Pointers::PressPoint(button.Node()));
    EXPECT_EQ(Tapped({400, 100}), "");
}

TEST_F(PointerTest, AKeyPressesOnlyWhatAFingerCould) {
    AddButton(*root, "command").Node().Add<KeyShortcut>(std::vector{Key::Digit1, Key::MouseLeft});
    // The mouse is parked away from the button, so a left click can reach it only as a shortcut.
    Input::Inject::MouseMove({900, 900}, {});
    EXPECT_EQ(Pressed(Key::Digit1), "command");
    EXPECT_EQ(Pressed(Key::MouseLeft), "");

    Input::SetKind(InputKind::KeyboardAndMouse);
    // With the pointer captured the left button no longer acts as a finger and counts as a key.
    Input::SetCaptureWanted(this, true);
    EXPECT_EQ(Pressed(Key::MouseLeft), "command");

    AddBox(*root, {0, 0, 1920, 1080}).blocksTouches = true;
    EXPECT_EQ(Pressed(Key::Digit1), "");
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndCanBeSetSilently) {
    auto& slider = AddBox(*root, {100, 0, 400, 100}).Node().Add<Slider>();
    slider.fill = slider.Rectangle().AddChild("Fill");
    slider.fill->Stretch();
    std::vector<float> heard;
    slider.OnValueChanged += {this, [&](float value) { heard.push_back(value); }};

    slider.SetRange(10, 20);
    slider.SetValueSilently(12.5f);
    // 12.5 is a quarter of the way from 10 to 20, so the fill ends at 100 + 0.25 * 400 = 200.
    EXPECT_THAT(slider.fill->ScreenRect().Max(), IsAt(200, 100));
    EXPECT_THAT(heard, IsEmpty());

    // The drag starts in the middle, at (300 - 100) / 400, which gives 15. It ends beyond the
    // right edge, where the value stops at 20.
    Drag({300, 50}, {900, 400});
    EXPECT_FLOAT_EQ(heard.front(), 15);
    EXPECT_FLOAT_EQ(heard.back(), 20);
}

TEST_F(PointerTest, AScrollViewTakesOverADragButNotATap) {
    ScrollView* view = nullptr;
    Scene::Build([&] {
        view = &AddBox(*root, {0, 0, 200, 400}).Node().Add<ScrollView>();
        view->content = view->Rectangle().AddChild("Content");
        view->content->Place(Anchor::Top, {}, {200, 1000});
        AddButton(*view->content, "row", {0, 0, 200, 1000});
    });
    EXPECT_EQ(Tapped(), "row");

    Drag({100, 50}, {100, 350});
    EXPECT_EQ(Clicks(), "");
    EXPECT_GT(view->content->AnchoredPosition().y, 250);
    Input::Inject::MouseMove({100, 100}, {});
    Input::Inject::Wheel(-20);
    RunFrames();
    // Content 1000 high in a view 400 high can scroll by 600 at most, and the wheel asks for more
    // than is left.
    EXPECT_FLOAT_EQ(view->content->AnchoredPosition().y, 600);
}

TEST_F(PointerTest, ADropdownOpensOverEverythingAndReportsTheChoice) {
    auto& dropdown = AddBox(*root, {800, 800, 300, 100}).Node().Add<Dropdown>();
    dropdown.SetOptions({"Cap", "Beret", "Helmet"});
    int chosen = -1;
    dropdown.OnValueChanged += {this, [&](int index) { chosen = index; }};

    Tap({900, 850});
    ASSERT_TRUE(dropdown.IsOpen());
    // The open list hangs under the newest top-level object, not under the dropdown, so the option
    // is looked up there.
    Tap(Pointers::PressPoint(*Scene::TopLevelObjects().back()->FindDescendant("Helmet")).value());
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(PointerTest, TheDebugPanelSortsItsOptionsAndSurvivesOneThatThrows) {
    EXPECT_EQ(DebugPanel::Instance(), nullptr);
    DebugPanel& panel = DebugPanel::Install();
    panel.AddOption({"Money", "Late", {this, [] {}}, 2});
    panel.AddOption({"Crash", "Throw", {this, [] { throw std::runtime_error("on purpose"); }}});
    panel.AddOption({"Money", "Early", {this, [] {}}, 1});
    std::vector<std::string> names;
    for (const DebugOption& option : panel.Options()) names.push_back(option.name);
    // Options of one group stay together, sorted by their number, even though "Crash" was added
    // between the two.
    EXPECT_THAT(names, ElementsAre("Early", "Late", "Throw"));

    Pressed(Key::F1);
    ASSERT_TRUE(panel.IsOpen());
    Tap(Pointers::PressPoint(*panel.Node().FindDescendant("Throw")).value());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("on purpose")));
}
