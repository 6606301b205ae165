/*
 * Checks where rectangles end up when the screen, their parent, their siblings or their text
 * change. Layouts are worked out as frames run, so a test that changes one runs a frame before it
 * reads sizes and places. These are in pixels, which equal canvas units on the fixture's screen.
 * The last test covers the version number that tells whether something below a node has changed.
 */
#include <functional>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/SafeArea.h"
#include "tests/platform/canvas/CanvasTest.h"

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, TheCanvasCoversAnyScreenAndAnchorsFollowIt) {
    RectTransform& corner = root->AddChild("Corner");
    corner.Place(Anchor::TopRight, {-30, -60}, {300, 150});

    // The units are the expected canvas size. It stays at least 1920 by 1080 here and grows in one
    // direction on other shapes: 1024 / 1920 gives a scale of 0.533, and 768 / 0.533 = 1440.
    const struct {
        int width, height;
        Vec2 units;
    } screens[] = {{1280, 720, {1920, 1080}}, {1024, 768, {1920, 1440}}, {2520, 1080, {2520, 1080}}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.width, screen.height);
        RunFrames();
        const float scale = screen.width / screen.units.x;
        EXPECT_THAT(root->Size(), IsAt(screen.units.x, screen.units.y));
        // Index 2 is the top right corner. On 1280 by 720 the scale is 2/3, so it lies at 1260,
        // 680.
        EXPECT_THAT(corner.WorldCorners()[2], IsAt(screen.width - 30 * scale, screen.height - 60 * scale));
        EXPECT_THAT(corner.AnchoredPosition(), IsAt(-30, -60));
    }
}

TEST_F(LayoutTest, TheSafeAreaKeepsClearOfANotch) {
    RectTransform& safe = root->AddChild("Safe").Node().Add<SafeArea>().Rectangle();
    RectTransform& box = AddBox(safe, {10, 10, 50, 50});
    Screen::SetSafeArea({120, 30, 1700, 1050});
    RunFrames();
    // The box's own 10, 10 counts from the safe area's corner at 120, 30.
    EXPECT_THAT(box.ScreenRect().Min(), IsAt(130, 40));
    EXPECT_THAT(safe.ScreenRect().Max(), IsAt(1820, 1080));
}

TEST_F(LayoutTest, ATurnedRectangleKnowsItsOwnPoints) {
    RectTransform& box = AddBox(*root, {500, 500, 200, 20});
    box.Node().SetLocalEulerAngles({0, 0, 90});
    // The box turns about its corner at 500, 500, so the local point 150, 10 lands at 500 - 10,
    // 500 + 150. The point 650, 510 below would be inside only if the box weren't turned.
    EXPECT_THAT(box.ScreenToLocal({490, 650}), IsAt(150, 10));
    EXPECT_TRUE(box.ContainsScreenPoint({490, 650}));
    EXPECT_FALSE(box.ContainsScreenPoint({650, 510}));
}

TEST_F(LayoutTest, AStretchedRectangleFillsItsNewParent) {
    RectTransform& child = AddBox(*root, {0, 0, 100, 100}).AddChild("Child");
    child.Stretch(Insets::All(10));
    child.Node().SetParent(&AddBox(*root, {0, 0, 400, 300}).Node(), KeepPose::Local);
    EXPECT_THAT(child.Size(), IsAt(380, 280));
}

TEST_F(LayoutTest, ARowReflowsWhenItsChildrenChange) {
    RectTransform& row = AddBox(*root, {0, 0, 1000, 100});
    row.Node().Add<Layout>(LayoutKind::Row, 10).alignment = Anchor::Left;
    RectTransform& first = row.AddChild("First");
    RectTransform& second = row.AddChild("Second");
    RectTransform& last = row.AddChild("Last");
    const auto lastStart = [&] {
        RunFrames();
        return last.ScreenRect().x;
    };

    // Children are 100 wide by default and 10 apart: 100 + 10 + 100 + 10 = 220.
    EXPECT_FLOAT_EQ(lastStart(), 220);
    first.SetSize({300, 100});
    EXPECT_FLOAT_EQ(lastStart(), 420);
    second.Node().SetActive(false);
    // A hidden child takes up neither width nor gap: 300 + 10 = 310.
    EXPECT_FLOAT_EQ(lastStart(), 310);
    first.Node().SetParent(&root->Node());
    EXPECT_FLOAT_EQ(lastStart(), 0);
    second.Node().SetActive(true);
    EXPECT_FLOAT_EQ(lastStart(), 110);
    second.Node().SetAsLastSibling();
    EXPECT_FLOAT_EQ(lastStart(), 0);
    last.Node().SetAsLastSibling();
    second.Node().Destroy();
    // The destroyed child stood first in the row; had it kept its room, this would be 110.
    EXPECT_FLOAT_EQ(lastStart(), 0);
}

TEST_F(LayoutTest, NestedLayoutsGrowWithTheirContentInOneFrame) {
    auto& column = AddBox(*root, {0, 0, 320, 0}).Node().Add<Layout>(LayoutKind::Column, 20);
    column.fitsHeight = true;
    auto& grid = AddBox(column.Rectangle(), {0, 0, 320, 0}).Node().Add<Layout>(LayoutKind::Grid, 10);
    grid.fitsHeight = true;
    column.Rectangle().AddChild("Footer");
    RectTransform* cell = nullptr;
    for (int i = 0; i < 4; ++i) cell = &grid.Rectangle().AddChild("Cell");
    RunFrames();
    // Three cells of 100 with gaps of 10 fill the width of 320, so four cells need two rows, 210
    // high. The gap of 20 and the footer of 100 make it 330, and the last cell starts above them,
    // at 120.
    EXPECT_THAT(column.Rectangle().Size(), IsAt(320, 330));
    EXPECT_THAT(cell->ScreenRect().Min(), IsAt(0, 120));
}

TEST_F(LayoutTest, ALabelWrapsThenShrinksThenSpills) {
    auto& label = AddBox(*root, {0, 0, 300, 48}).Node().Add<Label>();
    label.SetText("Mind the gap");
    const float oneLine = label.PreferredSize().y;
    label.SetText("Mind the gap between the bars");
    EXPECT_GT(label.PreferredSize().y, oneLine * 1.9f);
    EXPECT_TRUE(label.Fits());
    // The wrapped text fitted only by shrinking. With a scale of at least 1 it spills, until the
    // box may grow in height.
    label.SetStyle({.minimumScale = 1});
    EXPECT_FALSE(label.Fits());
    label.SetFit(TextFit::Height);
    EXPECT_TRUE(label.Fits());
}

TEST_F(LayoutTest, TagsAreNoCharactersButStrayBracketsAre) {
    auto& label = root->AddChild("Label").Node().Add<Label>();
    label.SetText("<b>é</b> <color=#FF0000>📖</color><3");
    // The five are the é, the space, the book, the stray bracket and the 3. Index 1 is the space,
    // which counts but shows nothing.
    EXPECT_EQ(label.CharacterCount(), 5);
    EXPECT_FALSE(label.IsCharacterVisible(1));
    EXPECT_TRUE(label.IsCharacterVisible(2));
}

// What is worked out from a whole part of a display is kept while this version stays.
TEST_F(LayoutTest, APartsTreeVersionChangesWithWhatIsBelowItAndNothingElse) {
    RectTransform& part = AddBox(*root, {100, 100, 400, 300});
    RectTransform& inner = AddBox(part, {10, 10, 200, 100});
    RectTransform& leaf = AddBox(inner, {5, 5, 50, 50});
    Image& picture = leaf.Node().Add<Image>();
    CanvasGroup& group = inner.Node().Add<CanvasGroup>();
    RectTransform& outside = AddBox(*root, {600, 100, 100, 100});
    RunFrames();

    // The cases run in order on the same tree and build on each other: the second fade to 0.5
    // changes nothing only because the first came before it. A new case has to go where the state
    // suits it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool isSeen;
    } cases[] = {
        {"a leaf moved", [&] { leaf.SetAnchoredPosition(Vec2(20, 20)); }, true},
        {"a leaf turned", [&] { leaf.Node().SetLocalEulerAngles(Vec3(0, 0, 30)); }, true},
        {"a leaf scaled", [&] { leaf.Node().SetLocalScale(Vec3(2)); }, true},
        {"a leaf put where it is", [&] { leaf.Node().SetLocalPosition(leaf.Node().LocalPosition()); }, false},
        {"a leaf hidden", [&] { leaf.Node().SetActive(false); }, true},
        {"a leaf shown", [&] { leaf.Node().SetActive(true); }, true},
        {"its picture switched off", [&] { picture.SetEnabled(false); }, true},
        {"a group faded", [&] { group.SetAlpha(0.5f); }, true},
        {"a group given its alpha again", [&] { group.SetAlpha(0.5f); }, false},
        {"a box resized", [&] { inner.SetSizeDelta(Vec2(300, 120)); }, true},
        {"a child added", [&] { leaf.AddChild("Dot"); }, true},
        {"a component added", [&] { leaf.Node().Add<CanvasGroup>(); }, true},
        {"something outside moved", [&] { outside.SetAnchoredPosition(Vec2(700, 100)); }, false},
        {"the part itself moved", [&] { part.SetAnchoredPosition(Vec2(150, 100)); }, true},
        // The box outside carries the latest stamp when it comes in, which must not stop the news at it.
        {"a box moved outside and brought in",
         [&] {
             outside.SetAnchoredPosition(Vec2(800, 100));
             outside.Node().SetParent(&inner.Node());
         },
         true},
        {"a box taken out", [&] { outside.Node().SetParent(&root->Node()); }, true},
        {"a box taken out changes nothing more", [&] { outside.SetAnchoredPosition(Vec2(900, 100)); }, false},
        {"a leaf destroyed",
         [&] {
             leaf.Node().Destroy();
             RunFrames();
         },
         true},
    };
    for (const auto& change : cases) {
        const std::uint64_t before = part.Node().TreeVersion();
        // Reading must not change the version itself, or every case would look like a change.
        EXPECT_EQ(part.Node().TreeVersion(), before) << "read twice, before " << change.change;
        change.make();
        EXPECT_EQ(part.Node().TreeVersion() != before, change.isSeen) << change.change;
    }
}
