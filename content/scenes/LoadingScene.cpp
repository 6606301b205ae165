/*
 * Builds the start-up screen back to front: the scenery first, then the title and progress bar
 * over it. The controller sits on the canvas node itself and is handed the fade, the bar image and
 * the text it has to drive.
 */
#include "content/scenes/LoadingScene.h"

#include "content/screens/kit/ScreenKit.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/PointerRelease.h"
#include "platform/tweens/Tweens.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/loading/GUILoadingController.h"

namespace Content {
namespace {

using namespace Ui;

constexpr float LawnHeight = 230;

void AddScenery(RectTransform& screen) {
    auto& sky = AddRect(screen, "Sky").Node().Add<Image>();
    sky.SetColor(Color::Hex(0x8FD0F2));
    sky.bottomTint = Color::Hex(0xE6F6FF);
    // Each cloud is half as high as it is wide and drifts by a fifth of its width in six seconds,
    // then back: a width of 330 gives a height of 165 and a drift of 66.
    for (auto [place, width] : {std::pair(Vec2(-720, -130), 330.0f), {{700, -260}, 270.0f}, {{-520, -400}, 170.0f}}) {
        Image& cloud = AddPicture(screen, At(Anchor::Top, place, {width, width / 2}), Sprite::Named("loading/cloud"));
        Tweens::LocalMoveAxis(cloud.Node(), 0, width / 5, 6)
            .SetRelative()
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
    // Stands at 230 - 2 = 228, so its foot overlaps the lawn, which is added after it, and no
    // strip of sky shows between them.
    AddPicture(screen, At(Anchor::Bottom, {0, LawnHeight - 2}, {1600, 420}), Sprite::Named("loading/prison"));
    RectTransform& lawn = AddRect(screen, "Lawn", At(Anchor::Bottom, {}, {0, LawnHeight}));
    // Stretched between the two bottom corners, so the width of 0 given above means the full width
    // of the screen.
    lawn.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    lawn.Node().Add<Image>().SetColor(Color::Hex(0x7DB85C));

    AddPicture(screen, At(Anchor::Top, {0, -50}, {308, 140}), Sprite::Named("loading/key"));
    AddTitle(screen, At(Anchor::Top, {0, -170}, {1300, 240}), {"Tutorial", "game_title"}, 190, Orange);
}

} // namespace

void BuildLoadingScene() {
    RectTransform& screen = Canvas::Create("Loading Screen", Order::Taps + 1).Rectangle();
    screen.blocksTouches = true;
    screen.Node().Add<PointerRelease>();
    auto& loading = screen.Node().Add<GUILoadingController>();
    loading.fadeAnimator = AddFade(screen);
    AddScenery(screen);

    AddTitle(screen, At(Anchor::Bottom, {0, 145}, {900, 60}), {"Tutorial", "loading"}, 42);
    RectTransform& bar = AddShape(screen, At(Anchor::Bottom, {0, 60}, {1100, 72}), Ink, 36).Rectangle();
    // The inset of 9 leaves 72 - 18 = 54 of the height. The radius of 27 is half of that, as 36 is
    // half of 72, so both shapes keep round ends.
    loading.progressImage = AddShape(bar, Fill(Insets::All(9)), Gold, 27);
    loading.progressImage->fillMethod = FillMethod::Horizontal;
    loading.progressText = AddTitle(bar, Fill(), {}, 42);
    loading.UpdateProgress(0);
}

} // namespace Content
