// The list of buildings, the question before a purchase and the celebration after it.

#include "content/screens/PrisonLevelProgress.h"
#include "content/screens/popovers/PopoverKit.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasConfetti.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "ui/buildings/GUIPrisonBuildingsPopover.h"
#include "ui/buildings/GUISkipBuildingAnimationView.h"
#include "ui/progress/GUISegmentedProgressView.h"

namespace Content {
namespace {

using namespace Ui;

void BuildBuildingCard(SceneObject& root) {
    RectTransform& card = RectTransform::Of(root);
    // The template's root comes without a `Spot`, so the card sets its own size. The pictures and
    // panels below are placed against it.
    card.SetSize({300, 440});
    auto& view = root.Add<GUIPrisonBuildingView>();
    view.backgroundImage = AddPicture(card, Fill());
    view.selectedBackgroundSprite = Sprite::Named("popovers/building_selected");
    view.canBuildBackgroundSprite = Sprite::Named("popovers/building_affordable");
    view.cantBuildBackgroundSprite = Sprite::Named("popovers/building_dear");
    view.builtBackgroundSprite = Sprite::Named("popovers/building_built");
    view.buildingImage = AddPicture(card, At(Anchor::Top, {0, -44}, {170, 170}));
    view.nameLocalizeStringEvent = AddTitle(card, At(Anchor::Top, {0, -244}, {264, 88}), {}, 38);

    // The price and the "built" row share this place, so they are alternatives; the view gets the
    // node of each.
    const Spot footer = At(Anchor::Bottom, {0, 30}, {240, 72});
    RectTransform& price = AddShape(card, footer, Cream, 36).Rectangle();
    view.moneyPanel = price.Node();
    view.priceText = AddAmount(price, Sized(220, 54));
    RectTransform& built = AddRow(card, footer, 10);
    view.builtPanel = built.Node();
    AddPicture(built, Sized(56, 56), Sprite::Named("hud/check"));
    AddTitle(built, Sized(100, 56), Words("built"), 40).SetFit(TextFit::Width);

    view.viewButton = MakeButton(card);
    // The backgrounds already tell apart what can be built, what costs too much and what is built,
    // so the button adds no grey of its own.
    view.viewButton->greysOut = false;

    // Rises 34 above the card, and is added last to lie over the background. Cards 440 high,
    // centred in the list's well of 488, have 24 above them, so the mark reaches 10 past the
    // well's edge.
    RectTransform& mark = AddCard(card, At(Anchor::Top, {0, 34}, {244, 64}), Navy, 32);
    mark.Node().SetName("Chosen");
    AddPicture(mark, At(Anchor::Left, {14, 4}, {44, 44}), Sprite::Emoji("📍"));
    AddTitle(mark, Fill({.left = 58, .right = 12, .bottom = 6}), Words("building_chosen"), 30).SetFit(TextFit::Width);
    view.selectedMark = mark.Node();
    view.selectedMark->SetActive(false);
}

GUIPrisonBuildingsPopover& BuildList(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIPrisonBuildingsPopover>(root, "buildings", {1720, 850});
    popover.analyticsId = "buildings";

    AddText(panel, At(Anchor::Top, {0, -78}, {800, 50}), Words("prison_level"), 38, SoftInk);
    popover.progressView =
        AddPrisonLevelProgress(AddRect(panel, "Levels", At(Anchor::Top, {0, -134}, {1400, 100})), 256);

    // The level row ends 234 from the top and the hint starts 90 from the bottom, so these insets
    // leave 24 and 14 units beside them.
    RectTransform& well = AddShape(panel, Fill({40, 258, 40, 104}), Sand, 32).Rectangle();
    // The well is 1640 wide. Five cards of 300 with gaps of 22 take 1588; a sixth would need 1910.
    popover.buildingsContainer = AddRow(well, Fill(), 22).Node();
    // No card is made here: the popover gets the template together with the row that is to hold
    // the cards.
    popover.buildingViewPrefab = Template::Define("Building Card", BuildBuildingCard);
    popover.hint = Words("buildings_hint");
    popover.chosenHint = Words("building_chosen_hint");
    // Starts with the general hint. The popover holds both wordings, so it can change the label
    // without looking them up.
    popover.hintLabel = AddText(panel, At(Anchor::Bottom, {0, 34}, {1500, 56}), popover.hint, 34, SoftInk);
    AddCloseButton(panel, popover);
    return popover;
}

GUIBuildingInfoPopover& BuildQuestion(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIBuildingInfoPopover>(root, "construction", {900, 800}, Orange);
    popover.buildingImage = AddShowcase(panel, At(Anchor::Top, {0, -96}, {780, 300}), {}, Blue);
    // The question takes an argument, which is left blank until there is a building to ask about.
    popover.label = AddText(panel, At(Anchor::Top, {0, -410}, {780, 90}), Words("building_question").With(""), 54);
    popover.priceLabel = AddAmount(panel, At(Anchor::Top, {0, -508}, {600, 80}));
    popover.noButton = AddButton(panel, At(Anchor::Bottom, {-200, 50}, {370, 130}), Words("not_now"), Grey);
    popover.yesButton =
        AddButton(panel, At(Anchor::Bottom, {200, 50}, {370, 130}), Words("build"), Green, Sprite::Named("hud/check"));
    // This popover gets no close button, which would bring Escape with it, so the key goes to the
    // refusing button.
    AddShortcut(popover.noButton->Rectangle(), Key::Escape);
    AddShortcut(popover.yesButton->Rectangle(), Key::Enter);
    return popover;
}

GUISkipBuildingAnimationView& BuildCelebration(RectTransform& root) {
    RectTransform& screen = AddRect(root, "Celebration");
    screen.Node().SetActive(false);
    // There is no backdrop here as in `MakeModal`, so the screen itself has to stop touches from
    // reaching what lies behind it.
    screen.blocksTouches = true;
    auto& canvas = screen.Node().Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = Order::Popover;

    auto& view = screen.Node().Add<GUISkipBuildingAnimationView>();
    // Added before the banner, so the confetti falls behind it, and over the whole screen, while
    // the banner keeps to the safe area.
    view.particles = AddRect(screen, "Confetti").Node().Add<CanvasConfetti>();
    view.particles->colors = {Gold, Orange, Red, Green, Blue, Purple, Color::White()};
    RectTransform& banner = AddCard(AddSafeArea(screen), At(Anchor::Bottom, {0, 70}, {820, 150}), Orange, 44);
    banner.Node().SetName("Banner");
    // The pictures at both ends take 24 to 124 from the edges, so insets of 130 keep the words 6
    // units clear of them.
    AddTitle(banner, Fill({130, 8, 130, 18}), Words("building_ready"), 72);
    AddPicture(banner, At(Anchor::Left, {24, 6}, {100, 100}), Sprite::Emoji("🎉"));
    AddPicture(banner, At(Anchor::Right, {-24, 6}, {100, 100}), Sprite::Emoji("🎊"));
    screen.Node().Add<Animator>("Celebration");
    return view;
}

} // namespace

void BuildConstructionScreens(GUIController& gui, RectTransform& root) {
    // The builders hang their screens on `root` and give back the component, which `gui` keeps in
    // order to reach them later.
    gui.prisonBuildingsPopover = BuildList(root);
    gui.guiBuildingInfoPopover = BuildQuestion(root);
    gui.skipBuildingAnimationView = BuildCelebration(root);
}

} // namespace Content
