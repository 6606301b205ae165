/*
 * Draws small canvases and counts the pixels of one colour in a snapshot, so that expected areas
 * can be worked out by hand. The screen is half the canvas's size in each direction, which makes
 * four square units one pixel: a box of 400 by 400 units covers 200 * 200 = 40000.
 */
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "tests/platform/canvas/CanvasTest.h"
#include "tests/support/Snapshot.h"

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Magenta{1, 0, 1};

class CanvasDrawingTest : public CanvasTest {
protected:
    /// A pixel is two units.
    CanvasDrawingTest() { Screen::SetSize(960, 540); }

    static Image& AddImage(RectTransform& parent, Rect place, Color color) {
        auto& image = AddBox(parent, place).Node().Add<Image>();
        image.SetColor(color);
        return image;
    }
};

} // namespace

TEST_F(CanvasDrawingTest, FillsMasksAndCornersCoverTheRightArea) {
    Image& image = AddImage(*root, {0, 0, 400, 400}, Magenta);
    const auto area = [] { return Snapshot::Take().CountPixels(Magenta); };
    EXPECT_EQ(area(), 40000);

    image.SetFillAmount(0.375f);
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
        image.fillMethod = method;
        // 0.375 of 40000 is 15000, whichever way the fill runs.
        EXPECT_NEAR(area(), 15000, 200);
    }

    image.fillMethod = FillMethod::None;
    image.SetSprite(Sprite::RoundedRect(100));
    // The radius of 100 units is 50 pixels, and the four corners together lose the difference
    // between a square of side 100 and the circle inside it.
    EXPECT_NEAR(area(), 40000 - (4 - Math::Pi) * 50 * 50, 250);

    image.SetEnabled(false);
    image.Rectangle().clipsChildren = true;
    AddImage(image.Rectangle(), {300, 200, 400, 400}, Magenta);
    // Only the overlap of 100 by 200 units is left, 50 * 100 pixels. The parent clips though it
    // isn't drawn itself, and by its rectangle: a rounded corner would cost some pixels.
    EXPECT_EQ(area(), 5000);
}

TEST_F(CanvasDrawingTest, AlphaMultipliesDownTheTree) {
    RectTransform& back = AddImage(*root, {0, 0, 200, 200}, Red).Rectangle();
    Image& front = AddImage(back, {0, 0, 200, 200}, Green.WithAlpha(0.5f));
    front.Node().Add<CanvasGroup>().SetAlpha(0.5f);
    // The group halves the image's own 0.5 to 0.25, so a quarter of green lies over the red.
    EXPECT_EQ(Snapshot::Take().CountPixels({0.75f, 0.25f, 0}, 0.02f), 10000);
}

TEST_F(CanvasDrawingTest, TextHasItsOutlineColoursAndTints) {
    auto& label = AddBox(*root, {0, 0, 1000, 300}).Node().Add<Label>();
    label.SetStyle({.size = 200, .outlineWidth = 12, .outlineColor = Magenta});
    label.SetColor(Red);
    label.SetText("H<color=#00FF00>H</color>");
    const Snapshot both = Snapshot::Take();
    EXPECT_GT(both.CountPixels(Red), 1000);
    EXPECT_NEAR(both.CountPixels(Green), both.CountPixels(Red), 150);
    EXPECT_GT(both.CountPixels(Magenta), 2000);

    label.SetCharacterTint(0, Color::Clear());
    const Snapshot second = Snapshot::Take();
    EXPECT_EQ(second.CountPixels(Red), 0);
    EXPECT_EQ(second.CountPixels(Green), both.CountPixels(Green));
}

TEST_F(CanvasDrawingTest, MorePicturesThanTheAtlasHoldsAreAllDrawn) {
    for (int i = 0; i < 12; ++i) {
        // The first picture is the only green one, so it would be missed if a later one took its
        // place.
        const auto texture = std::make_shared<Texture>(700, 700, i == 0 ? Green : Magenta);
        Image& image = AddImage(*root, {i * 100.0f, 0, 100, 1080}, Color::White());
        image.SetSprite(Sprite::FromTexture(texture));
        image.preservesAspect = false;
    }
    const Snapshot picture = Snapshot::Take();
    EXPECT_EQ(picture.CountPixels(Green), 50 * 540);
    EXPECT_EQ(picture.CountPixels(Magenta), 11 * 50 * 540);
}

TEST_F(CanvasDrawingTest, ASignInTheWorldShrinksWithDistanceAndThenGoes) {
    auto& sign = SceneObject::Create("Sign").Add<Canvas>(CanvasSpace::World);
    sign.Node().SetLocalScale(Vec3(0.01f));
    sign.Node().Add<Image>().SetColor(Magenta);
    sign.drawDistance = 10;
    const auto areaFrom = [](float metres) { return Snapshot::From({0, 0, -metres}, {}, 90).CountPixels(Magenta); };
    // At 2 metres a view of 90 degrees is 4 metres high, so a metre takes 540 / 4 = 135 pixels,
    // and the sign is one metre wide.
    EXPECT_NEAR(areaFrom(2), 135 * 135, 600);
    EXPECT_NEAR(areaFrom(4), 67 * 67, 300);
    EXPECT_EQ(areaFrom(11), 0);
}
