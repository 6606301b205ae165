/*
 * Builds the three parts of rehabilitation: the overlay shown over a mini-game, the upright
 * progress bar, and the screen where points are given to prisoners. Each builder makes its objects
 * under the common root, fills the fields of one controller class and returns it, and
 * `BuildRehabilitationScreens` stores the results in `gui`. Panels that come and go share
 * `MakeSliding`, and the last two parts lie on canvases of their own with a fixed sorting order.
 */
#include "content/screens/RehabilitationScreens.h"

#include "content/screens/kit/ScreenKit.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/FadeMoveAnimationConfig.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "ui/GUIController.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/hud/GUIPrisonerView.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationProgressSlider.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"

namespace Content {
namespace {

using namespace Ui;

constexpr int CardCount = 5;
// Used both for the height of the column and for the length of the bar before it is turned, which
// have to agree.
constexpr float BarLength = 540;

LocalizedString Text(const std::string& entry) {
    return {"Rehabilitation", entry};
}

Sprite StarIcon() {
    return Sprite::Emoji("⭐");
}

Sprite PointIcon() {
    return Sprite::Emoji("🎓");
}

/// It slides far enough to leave any screen from 4:3 on.
template <class Panel>
Panel& MakeSliding(RectTransform& rectangle, MoveDirection direction, float distance) {
    // Works for a panel class with an `animator` field that accepts a `GUIFadeMoveAnimator`. The
    // animator goes on the same object as the panel, so the whole rectangle moves.
    auto& panel = rectangle.Node().Add<Panel>();
    panel.animator = rectangle.Node().Add<GUIFadeMoveAnimator>();
    panel.animator->config = &Configs::Get<FadeMoveAnimationConfig>();
    panel.animator->moveDirection = direction;
    panel.animator->distance = distance;
    return panel;
}

RectTransform& AddLayer(RectTransform& root, const std::string& name, int order) {
    RectTransform& layer = AddRect(root, name);
    auto& canvas = layer.Node().Add<Canvas>();
    // Without the override the layer would be sorted along with the canvas above it, and `order`
    // would have no effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return layer;
}

GUIRehabTeachButton& AddTeachButton(RectTransform& panel) {
    RectTransform& holder = AddRect(panel, "Teach", At(Anchor::Bottom, {0, 40}, {460, 140}));
    auto& teach = holder.Node().Add<GUIRehabTeachButton>();
    teach.button = AddButton(holder, Fill(), Text("teach"), Green, Sprite::Named("hud/check"));
    // The button starts out disabled, and without this it would be drawn grey until it is enabled.
    teach.button->greysOut = false;
    teach.button->SetInteractable(false);
    // The game holds the input modal, to keep the unseen player where he stands.
    AddModalShortcut(teach.button->Rectangle(), Key::Enter);
    teach.animator = holder.Node().Add<Animator>("TeachButton");
    return teach;
}

GUIRehabilitationGamePopover& AddGameOverlay(RectTransform& root) {
    auto& overlay = AddRect(root, "Rehabilitation Game").Node().Add<GUIRehabilitationGamePopover>();
    RectTransform& panel = MakePopover(overlay, {}, 0);
    // A popover opened during the fade to the stage has to stay within reach.
    overlay.popoverCanvas->sortingOrder = Order::Overlay;
    panel.Stretch();

    // The question and the praise share the place at the top, so they should not be out together.
    // With the margin of 24 they reach down 144 and 164, well within the 400 they slide.
    RectTransform& question = AddCard(panel, At(Anchor::Top, {0, -24}, {1300, 120}));
    overlay.descriptionPanel = MakeSliding<GUIRehabilitationGameDescriptionPanel>(question, MoveDirection::Up, 400);
    overlay.descriptionPanel->descriptionLabel = AddText(question, Fill(Insets::Sides(40, 12)), {}, 56);

    RectTransform& praise = AddCard(panel, At(Anchor::Top, {0, -24}, {620, 140}), Purple);
    overlay.perfectPanel = MakeSliding<GUIPerfectPanel>(praise, MoveDirection::Up, 400);
    overlay.perfectPanel->resourcesRect =
        AddPicture(praise, At(Anchor::Left, {30, 4}, Vec2(110)), StarIcon()).Rectangle();
    AddTitle(praise, Fill({.left = 140, .right = 30}), Text("perfect"), 84, Gold);

    overlay.teachButton = AddTeachButton(panel);
    overlay.rectContainer = AddRect(panel, "Star Sources");
    // A star source draws nothing; it is a bare rectangle that marks a place.
    overlay.rectPrefab = Template::Define("Star Source", [](SceneObject& source) { RectTransform::Of(source); });
    return overlay;
}

void BuildRewardMarker(SceneObject& root) {
    auto& view = root.Add<GUIRehabilitationPointView>();
    RectTransform& marker = RectTransform::Of(root);
    // The line is longer than the marker: fixed to its right edge, it sticks out 110 - 64 = 46 to
    // the left. The tag's right edge lies 84 from that same edge, so it overlaps the line by 26
    // and the two look joined.
    marker.SetSize({64, 8});
    view.rectTransform = marker;
    AddShape(marker, At(Anchor::Right, {0, 0}, {110, 8}), Ink, 4);
    RectTransform& tag = AddCard(marker, At(Anchor::Right, {-84, 0}, {132, 76}), Cream, 22);
    AddPicture(tag, At(Anchor::Left, {10, 2}, Vec2(60)), PointIcon());
    view.label = AddText(tag, Fill({.left = 68, .right = 8}), {}, 48);
}

GUIRehabilitationProgressSlider& AddProgressBar(RectTransform& root) {
    // One above the completion screen, so the bar stays visible when both are open.
    RectTransform& layer = AddLayer(root, "Rehabilitation Progress", Order::Popover + 1);
    RectTransform& column = AddRect(AddSafeArea(layer), "Progress", At(Anchor::Right, {-40, -50}, {100, BarLength}));
    auto& slider = MakeSliding<GUIRehabilitationProgressSlider>(column, MoveDirection::Right, 600);
    // Laid out lying down, 540 by 64, and then turned a quarter to stand upright in the column.
    // Its width is therefore the height seen on screen.
    slider.progressBar = AddBar(column, Sized(BarLength, 64), Gold);
    slider.progressBar->Node().SetLocalEulerAngles({0, 0, 90});
    // Not turned with the bar, so the labels stay level. It is 16 shorter than the bar, 8 at each
    // end when centred.
    slider.pointsArea = AddRect(column, "Rewards", Sized(64, BarLength - 16));
    slider.pointViewPrefab = Template::Define("Reward Marker", BuildRewardMarker);
    // The star's top is 135 above the column and its height is 120, so it floats 15 above the end
    // of the bar.
    slider.resourceContainer = AddPicture(column, At(Anchor::Top, {0, 135}, Vec2(120)), StarIcon()).Rectangle();
    slider.punchAnimator = AddPunch(*slider.resourceContainer);
    // The flight belongs to the layer and not to the column, so flying stars do not slide along
    // with the bar.
    slider.resourcesAnimator = AddFlight(layer, StarIcon());
    return slider;
}

GUIRehabCard& AddPrisonerCard(RectTransform& row) {
    RectTransform& frame = AddRect(row, "Prisoner", Sized(290, 530));
    auto& card = frame.Node().Add<GUIRehabCard>();
    // The two backgrounds fill the same frame, as the bar and the "ready" caption further down
    // share one place. They are the two looks of a card, and the card gets them as objects to
    // switch between.
    card.regularBackground = AddCard(frame, Fill(), Sand).Node();
    card.readyForReleaseBackground = AddCard(frame, Fill(), Color::Hex(0xBDEBC4)).Node();

    card.prisonerView = frame.Node().Add<GUIPrisonerView>();
    card.prisonerView->icon = AddPicture(frame, At(Anchor::Top, {0, -18}, Vec2(210)));
    card.prisonerView->nameLabel = AddText(frame, At(Anchor::Top, {0, -230}, {260, 56}), {}, 40);

    RectTransform& points = AddRect(frame, "Points", At(Anchor::Top, {0, -300}, {254, 60}));
    card.regularPointsObject = points.Node();
    card.currentPointsSlider = AddBar(points, Fill(), Gold);
    // The same bar again without its track, so that only what is being added shows in gold.
    card.prisonerPointsSlider = AddBar(points, Fill(), Green);
    for (Image* layer : card.prisonerPointsSlider->Node().FindAllInChildren<Image>()) {
        // Keeps the fill and what lies inside it, and disables the other images. They are disabled
        // as images and not as objects, since the fill may be a child of one of them.
        layer->SetEnabled(layer->Node().IsWithin(card.prisonerPointsSlider->fill->Node()));
    }
    card.rehabilitationPoints = AddTitle(points, Fill(), {}, 38);
    card.readyForReleaseObject = AddTitle(frame, At(Anchor::Top, {0, -288}, {264, 84}), Text("ready"), 34, Gold).Node();

    card.resetButton =
        AddButton(frame, At(Anchor::BottomLeft, {18, 24}, Vec2(120)), LocalizedString::Literal("−"), Red);
    card.assignButton =
        AddButton(frame, At(Anchor::BottomRight, {-18, 24}, Vec2(120)), LocalizedString::Literal("+1"), Green);
    return card;
}

GUIRehabCompletePopover& AddCompletionScreen(RectTransform& root) {
    RectTransform& layer = AddLayer(root, "Rehabilitation Completed", Order::Popover);
    // Off from the start, before the screen's own component is added.
    layer.Node().SetActive(false);
    // Keeps touches from reaching what lies under the screen.
    layer.blocksTouches = true;
    AddShape(layer, Fill(), Ink.WithAlpha(0.6f), 1);
    auto& screen = layer.Node().Add<GUIRehabCompletePopover>();
    screen.canvasGroup = layer.Node().Add<CanvasGroup>();

    RectTransform& panel = AddRect(AddSafeArea(layer), "Panel", At(Anchor::Center, {0, -15}, {1620, 840}));
    AddWindow(panel, Text("completed"), Purple);
    RectTransform& row = AddRow(panel, At(Anchor::Top, {0, -95}, {1560, 530}), 20);
    // Five cards of 290 with four gaps of 20 take 1530 of the row's 1560. A sixth would need 1840,
    // so raising `CardCount` also calls for a narrower card or a wider panel.
    for (int i = 0; i < CardCount; ++i) screen.cards.push_back(&AddPrisonerCard(row));

    AddText(panel, At(Anchor::BottomLeft, {60, 50}, {520, 120}), Text("handOut"), 48, Ink, Anchor::Left);
    RectTransform& purse = AddCard(panel, At(Anchor::Bottom, {-50, 50}, {280, 120}), Blue);
    screen.resourcesContainer = AddPicture(purse, At(Anchor::Left, {22, 3}, Vec2(96)), PointIcon()).Rectangle();
    screen.rehabilitationPoints = AddTitle(purse, Fill({.left = 120, .right = 20}), {}, 76, Gold);
    screen.punchAnimator = AddPunch(purse);
    screen.completeButton = AddButton(panel, At(Anchor::BottomRight, {-50, 45}, {420, 130}), Text("done"), Green,
                                      Sprite::Named("hud/check"));
    AddModalShortcut(screen.completeButton->Rectangle(), Key::Enter);
    // Added after the panel, so the flying points are drawn over the cards and the purse.
    screen.resourcesAnimator = AddFlight(layer, PointIcon());
    return screen;
}

} // namespace

// Which part covers which is settled by the sorting orders given above, not by the order of these
// calls.
void BuildRehabilitationScreens(GUIController& gui, RectTransform& root) {
    gui.rehabilitationGamePopover = AddGameOverlay(root);
    gui.rehabilitationCompletedPopover = AddCompletionScreen(root);
    gui.progressSlider = AddProgressBar(root);
}

} // namespace Content
