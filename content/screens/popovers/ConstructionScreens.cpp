#include "content/screens/PrisonLevelProgress.h"
#include "content/screens/kit/ScreenKit.h"
#include "content/screens/popovers/PopoverParts.h"
#include "platform/canvas/CanvasParticles.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Key.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "ui/buildings/GUIPrisonBuildingsPopover.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/buildings/GUISkipBuildingAnimationView.h"
#include "ui/progress/GUISegmentedProgressView.h"

namespace Content::Popovers {

using namespace Ui;

namespace {

void BuildBuildingCard(SceneObject& object) {
    RectTransform& card = RectTransform::Of(object);
    card.SetSize({300, 400});
    auto& view = object.Add<GUIPrisonBuildingView>();
    view.selectedBackgroundSprite = Sprite::Named("popovers/building_selected");
    view.canBuildBackgroundSprite = Sprite::Named("popovers/building_ready");
    view.cantBuildBackgroundSprite = Sprite::Named("popovers/building_locked");
    view.builtBackgroundSprite = Sprite::Named("popovers/building_built");
    view.backgroundImage = AddPicture(card, Fill());
    view.buildingImage = AddPicture(card, At(Anchor::Top, {0, -30}, {170, 170}));
    view.nameLocalizeStringEvent = AddText(card, At(Anchor::Top, {0, -205}, {270, 96}), {}, 38);
    const Spot foot = At(Anchor::Bottom, {0, 24}, {260, 70});
    view.priceText = AddPrice(card, foot, 50);
    view.moneyPanel = view.priceText->Node().Parent();
    RectTransform& built = AddRow(card, foot, 8);
    AddPicture(built, Sized(56, 56), Sprite::Named("hud/check"));
    AddText(built, Sized(110, 60), Text("built"), 42, Teal);
    view.builtPanel = built.Node();
    view.viewButton = MakeButton(card);
    view.viewButton->greysOut = false;
}

void BuildBuildingsList(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUIPrisonBuildingsPopover>(root, "buildings", {1700, 780}, "buildingsTitle", Orange);
    AddText(panel, At(Anchor::Top, {0, -85}, {600, 60}), Text("prisonLevel"), 42, SoftInk);
    popover.progressView = AddPrisonLevelProgress(AddRect(panel, "Levels", At(Anchor::Top, {0, -160}, {1300, 110})));
    popover.buildingsContainer = AddRow(panel, At(Anchor::Bottom, {0, 60}, {1600, 400}), 20).Node();
    popover.buildingViewPrefab = Template::Define("Building Card", BuildBuildingCard);
    AddCloseButton(panel, popover);
    gui.prisonBuildingsPopover = popover;
}

void BuildPurchase(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUIBuildingInfoPopover>(root, "building_info", {1000, 820}, "buildTitle", Orange);
    popover.buildingImage = AddPrize(panel, {0, -140}, 250);
    popover.label = AddText(panel, At(Anchor::Top, {0, -440}, {900, 80}), Text("buildQuestion"), 56);
    popover.priceLabel = AddPrice(panel, At(Anchor::Top, {0, -530}, {500, 90}), 68);
    popover.noButton = AddAnswer(panel, -1, "notNow", Grey, Key::Escape);
    popover.yesButton = AddAnswer(panel, 1, "build", Green, Key::Enter, Sprite::Emoji("🔨"));
    gui.guiBuildingInfoPopover = popover;
}

void BuildCelebration(GUIController& gui, RectTransform& root) {
    RectTransform& screen = AddRect(root, "Celebration");
    screen.blocksTouches = true;
    auto& view = screen.Node().Add<GUISkipBuildingAnimationView>();
    RectTransform& banner = AddCard(screen, At(Anchor::Bottom, {0, 90}, {760, 140}), Orange, 50);
    AddTitle(banner, Fill(), Text("celebration"), 72);
    view.attractor = banner.Node();
    view.particles = AddRect(screen, "Confetti", Sized(10, 10)).Node().Add<CanvasParticles>();
    view.particles->sprite = Sprite::Emoji("⭐");
    view.particles->minStartSpeed = 4;
    view.particles->maxStartSpeed = 9;
    view.particles->flightSeconds = 1.2f;
    view.particles->intervalSeconds = 0.025f;
    screen.Node().SetActive(false);
    gui.skipBuildingAnimationView = view;
}

/// Gives the label of its value, whose parent is the row.
Label& AddTarget(RectTransform& list, const char* icon, const char* text) {
    RectTransform& row = AddShape(list, Sized(1000, 160), Sand).Rectangle();
    AddPicture(row, At(Anchor::Left, {25, 0}, {115, 115}), Sprite::Emoji(icon));
    AddText(row, Fill({170, 0, 280, 0}), Text(text), 50, Ink, Anchor::Left);
    return AddTitle(row, At(Anchor::Right, {-30, 0}, {260, 100}), {}, 60, Gold, Anchor::Right);
}

void BuildTargets(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUIPrisonTargetsPopover>(root, "targets", {1100, 520}, "targetsTitle", Blue);
    RectTransform& list = AddColumn(panel, Fill({50, 100, 50, 50}), 24);
    popover.prisonLevelTargetValue = AddTarget(list, "🏢", "prisonLevel");
    popover.prisonLevelTargetContainer = popover.prisonLevelTargetValue->Node().Parent();
    popover.releasedPrisonersTargetValue = AddTarget(list, "🕊", "prisonersReleased");
    popover.releasedPrisonersTargetContainer = popover.releasedPrisonersTargetValue->Node().Parent();
    AddCloseButton(panel, popover);
    gui.prisonTargetsPopover = popover;
}

} // namespace

void BuildConstructionScreens(GUIController& gui, RectTransform& root) {
    BuildBuildingsList(gui, root);
    BuildPurchase(gui, root);
    BuildCelebration(gui, root);
    BuildTargets(gui, root);
}

} // namespace Content::Popovers
