/*
 * Builds the display on a canvas of its own and hands each finished part to GUIHUDView, which the
 * rest of the game reaches them through. BuildHud runs the whole: it makes the markers' canvas
 * first, then a layer for each group of parts, and stores the layer's fade in GUIHUDViewAnimator
 * and the part in the view. Buttons that come and go singly have no layer; they get a slide or a
 * fade on their own place instead. The view has to know its animator before the menu and the
 * action buttons are built, because both write into it. Once all the parts exist, their rectangles
 * are given to the markers' controller as areas to avoid.
 */
#include "content/screens/hud/Hud.h"

#include "content/screens/hud/HudPieces.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/FadeMoveAnimationConfig.h"
#include "foundation/scenetools/SceneUtilities.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/firstperson/Joystick.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/animators/GUIFadeMoveAnimator.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUICombatView.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUIFoodPanel.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIHUDViewAnimator.h"
#include "ui/hud/GUIInteractionView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/markers/OffScreenController.h"
#include "ui/notifications/GUINotificationPanel.h"
#include "ui/notifications/GUINotificationView.h"
#include "ui/notifications/GUITaskCompletedPanel.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/rewards/GUIMoneyPanelAnimator.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "ui/widgets/GUITooltipView.h"

namespace Content {
namespace {

using namespace Ui;

constexpr float MenuButtonSize = 124;
// A button of 124 and a gap of 22.
constexpr float MenuPitch = 146;

/// Makes the part leave by the right edge, far enough to clear a notch.
GUIFadeMoveAnimator& AddSlideOut(RectTransform& part) {
    auto& slide = part.Node().Add<GUIFadeMoveAnimator>();
    // The config is shared with the drawers; direction and distance are set on each animator.
    slide.config = &Configs::Get<FadeMoveAnimationConfig>();
    slide.moveDirection = MoveDirection::Right;
    // The widest reach from the edge is the strike button's, 210 + 56 = 266, so 254 are left over
    // for the inset of the safe area.
    slide.distance = 520;
    return slide;
}

/// One of the column down the right edge; `row` counts from the top.
RectTransform& AddMenuPlace(RectTransform& safe, const char* name, int row) {
    // Row 3, for example, starts 24 + 3 * 146 = 462 below the top of the safe area.
    return AddRect(safe, name, At(Anchor::TopRight, {-Margin, -Margin - row * MenuPitch}, Vec2(MenuButtonSize)));
}

// `caption` is an entry of the "Hud" texts, or null for a button with an icon alone. Without one
// the icon grows from 76 to 82 and drops from 14 to 4 above the middle, as there is no text to
// make room for.
RectTransform& AddMenuFace(RectTransform& place, Color color, const Sprite& icon, const char* caption) {
    RectTransform& face = AddCard(place, Fill(), color, 34);
    AddPicture(face, At(Anchor::Center, {0, caption ? 14 : 4}, Vec2(caption ? 76 : 82)), icon);
    if (caption) AddTitle(face, At(Anchor::Bottom, {0, 0}, {MenuButtonSize + 16, 40}), HudText(caption), 28);
    return face;
}

// The button goes on the face and not on its place: a tap shrinks the face while the slide or the
// fade works on the place, so the two animations do not fight over one rectangle.
GUIRegularButton& AddMenuButton(RectTransform& place, Color color, const Sprite& icon, const char* caption) {
    RectTransform& face = AddMenuFace(place, color, icon, caption);
    AddTapSound(face.Node());
    return MakeTapButton<GUIRegularButton>(face);
}

// Hangs to the left of its button, from 470 to 30 off the place's left edge, and starts hidden. As
// a child of the place it moves and fades with the button.
GUITooltipView& AddTooltip(RectTransform& place) {
    RectTransform& root = AddRect(place, "Tooltip", At(Anchor::Left, {-470, 0}, {440, 116}));
    root.Node().SetActive(false);
    root.Node().Add<Animator>("Tooltip");
    RectTransform& bubble = AddRect(root, "Bubble");
    // The speech bubbles use this same sprite hanging from their lower edge. A quarter turn makes
    // it point right, at the button, and the card added after it covers the end where they join.
    Image& tail = AddPicture(bubble, At(Anchor::Right, {36, 0}, {52, 26}), Sprite::Named("hud/tail"));
    tail.SetColor(Ink);
    tail.Node().SetLocalEulerAngles({0, 0, 90});
    AddCard(bubble, Fill());

    auto& tooltip = root.Node().Add<GUITooltipView>();
    tooltip.descriptionText = AddText(bubble, Fill({20, 10, 20, 18}), {}, 32);
    tooltip.headerBackground = AddShape(bubble, At(Anchor::Top, {0, 36}, {300, 48}), Blue);
    // The container is the background's own node and the title is its child, so switching it off
    // hides the whole header.
    tooltip.headerContainer = tooltip.headerBackground->Node();
    tooltip.titleText = AddTitle(tooltip.headerBackground->Rectangle(), Fill(), {}, 28);
    tooltip.stylesParameters = {{GUITooltipViewStyle::Blue, Sprite::RoundedRect(24), Ink}};
    // Applies the style, so it has to follow the parts and the one entry in the list that it works
    // from.
    tooltip.UpdateStyle();
    return tooltip;
}

// Fills the buttons of `hud` and their animators, so `hud.viewAnimator` must be set beforehand. It
// returns the tooltip because the view has no place for it, while BuildHud needs it for the
// markers and for its own result.
GUITooltipView& BuildMenu(RectTransform& safe, GUIHUDView& hud) {
    GUIHUDViewAnimator& parts = *hud.viewAnimator;

    RectTransform& settings = AddMenuPlace(safe, "Settings", 0);
    hud.settingsButton = AddMenuButton(settings, Blue, Sprite::Named("hud/gear"), nullptr);
    // A cap only shows the key. The other buttons of this column get a shortcut, which also
    // presses them.
    AddKeyCap(hud.settingsButton->Rectangle(), "Tab", Anchor::Bottom);
    parts.settingsButton = AddSlideOut(settings);

    RectTransform& shop = AddMenuPlace(safe, "Shop", 1);
    hud.shopButton = AddMenuButton(shop, Green, Sprite::Emoji("💰"), "shop");
    AddShortcut(hud.shopButton->Rectangle(), Key::P);
    parts.shopAnimator = AddSlideOut(shop);

    RectTransform& targets = AddMenuPlace(safe, "Targets", 2);
    hud.targetButton = AddMenuButton(targets, Purple, Sprite::Emoji("🏆"), "targets");
    AddShortcut(hud.targetButton->Rectangle(), Key::G);
    parts.targetButton = AddSlideOut(targets);

    // Quests are never offered, so their button stays out of sight.
    RectTransform& quests = AddRect(safe, "Quests", At(Anchor::Left, {Margin, -40}, Vec2(MenuButtonSize)));
    hud.questsButton = MakeButton(AddMenuFace(quests, Teal, Sprite::Emoji("📜"), "quests"));
    // Only the face is switched off. The place stays active with its fade, so the view and its
    // animator still have a button and an animator to work with.
    hud.questsButton->Node().SetActive(false);
    parts.questButton = AddFade(quests);

    RectTransform& buildings = AddMenuPlace(safe, "Buildings", 3);
    hud.buildingsButton = AddMenuButton(buildings, Orange, Sprite::Emoji("🔨"), "buildings");
    AddShortcut(hud.buildingsButton->Rectangle(), Key::B);
    // Fades where its neighbours slide, and takes the tooltip along, since that is added to the
    // same place.
    parts.buildingsButton = AddFade(buildings);
    return AddTooltip(buildings);
}

/// The interactor reads these keys itself, so the button only shows its own.
RectTransform& AddRoundFace(RectTransform& place, Color color, const char* key) {
    // Half the width as the corner radius makes a circle, so the place has to be square and
    // already have its size: 210 gives a radius of 105.
    RectTransform& face = AddCard(place, Fill(), color, place.Size().x / 2);
    // The corner of the box lies outside the circle, so the cap moves in by 22 each way. For the
    // 150 button that is right on the rim: 75 - 75 * 0.707 is about 22.
    AddKeyCap(face, key, Anchor::TopLeft).Rectangle().Parent()->SetAnchoredPosition({22, -22});
    return face;
}

GUIActionButton& AddThumbButton(RectTransform& place, Color color, const char* icon, const char* caption,
                                const char* key) {
    RectTransform& face = AddRoundFace(place, color, key);
    AddPicture(face, At(Anchor::Center, {0, 18}, {124, 124}), Sprite::Named(icon));
    AddTitle(face, At(Anchor::Bottom, {0, 16}, {180, 46}), HudText(caption), 36);
    auto& button = MakeTapButton<GUIActionButtonWithInteractToggle>(face);
    // Starts in the off state, until the game reports something to act on.
    button.ChangeStatus(false);
    return button;
}

void BuildActionButtons(RectTransform& safe, GUIHUDView& hud) {
    // Nobody strikes with full hands, so these two share the place under the thumb.
    const Spot underThumb = At(Anchor::BottomRight, {-56, 44}, {210, 210});
    // Strike and drop are separate buttons with separate slides, so one can leave while the other
    // comes in at the same spot.
    RectTransform& strike = AddRect(safe, "Strike", underThumb);
    hud.actionButton = AddThumbButton(strike, Red, "hud/strike", "strike", "E");
    // Unlike E, which is only shown on the cap, the left mouse button really presses this one.
    hud.actionButton->Node().Add<KeyShortcut>(std::vector{Key::MouseLeft});
    hud.viewAnimator->actionButton = AddSlideOut(strike);

    RectTransform& drop = AddRect(safe, "Drop", underThumb);
    hud.dropButton = AddThumbButton(drop, Blue, "hud/drop", "drop", "R");
    hud.viewAnimator->dropButton = AddSlideOut(drop);

    // Its lower edge at 280 clears the top of the button under the thumb, 44 + 210 = 254, by 26.
    RectTransform& stance = AddRect(safe, "Stance", At(Anchor::BottomRight, {-Margin - 10, 280}, {150, 150}));
    RectTransform& face = AddRoundFace(stance, Navy.Shaded(1.5f), "T");
    auto& fight = MakeTapButton<GUIActionButtonWithSpriteChange>(face);
    // Both pictures lie on the same spot, so only one of them may show at a time.
    fight.takeUpWeaponImage = AddPicture(face, At(Anchor::Center, {0, 14}, {84, 84}), Sprite::Emoji("👊"));
    fight.hideWeaponImage = AddPicture(face, At(Anchor::Center, {0, 14}, {84, 84}), Sprite::Emoji("✌"));
    fight.label = AddTitle(face, At(Anchor::Bottom, {0, 6}, {170, 40}), {}, 30);
    fight.regularLabel = HudText("fight");
    fight.combatLabel = HudText("calm");
    // Comes last, once both pictures, the label and its two texts are there for the status to
    // choose from.
    fight.ChangeStatus(false);
    hud.fightButton = fight;
    hud.viewAnimator->armWeaponButton = AddSlideOut(stance);
}

// `screen` is the notifications' layer here, so everything below fades together. Two things share
// it: the rewards of a finished task, and the messages that drop in from the top.
void BuildNotifications(RectTransform& screen, GUIHUDView& hud) {
    RectTransform& rewards = AddRect(screen, "Task Completed", At(Anchor::Center, {0, 200}, {900, 150}));
    auto& completed = rewards.Node().Add<GUITaskCompletedPanel>();
    // Two rewards of 420 take 840 of the 900, with no gap between them.
    RectTransform& row = AddRow(rewards, Fill(), 0);
    completed.tokensView = AddRewardView(row, Sized(420, 150), Sprite::Named("hud/token"), true);
    completed.moneyView = AddRewardView(row, Sized(420, 150), Sprite::Named("hud/coin"), true);
    completed.taskCompleteAudioSource = AddSound(screen.Node(), "Task Completed", false);
    hud.notificationView = screen.Node().Add<GUINotificationView>();
    hud.notificationView->taskCompletedPanel = completed;

    // Long enough to be read: the one message says that a save failed, and what play does about it.
    RectTransform& place = AddRect(screen, "Messages", At(Anchor::Top, {0, -250}, {900, 180}));
    auto& messages = place.Node().Add<GUINotificationPanel>();
    messages.displayDuration = 10;
    messages.container = AddRect(place, "Container");
    // Made after the container and spread over the same area, so it lies above the messages and a
    // tap on one reaches it.
    messages.skipButton = AddRect(place, "Skip").Node().Add<Button>();
    messages.notificationPrefab = Template::Define("Notification", [](SceneObject& root) {
        RectTransform& card = RectTransform::Of(root);
        card.SetSize({900, 180});
        PaintCard(card, Cream, 30);
        auto& notification = root.Add<GUINotification>();
        notification.icon = AddPicture(card, At(Anchor::Left, {24, 4}, {96, 96}));
        notification.label = AddText(card, Fill({140, 14, 28, 18}), {}, 32, Ink, Anchor::Left);
        // The template itself is inactive, so a copy stays out of sight until it is switched on.
        root.SetActive(false);
    });
    hud.notificationPanel = messages;
}

/// Whatever of these shows, markers and arrows move off it.
void KeepMarkersClear(OffScreenController& markers, GUIHUDView& hud, GUITooltipView& tooltip) {
    // Goes through the view's accessors, so each part must have been assigned before this runs. A
    // new part of the display needs a line here too, or markers will be drawn across it. The
    // quests button is left out because it stays hidden.
    const auto add = [&](Component& part) { markers.keepClearOf.emplace_back(RectTransform::Of(part.Node())); };
    add(hud.TaskPanel());
    add(hud.TaskPanel().TicketsPanel());
    add(hud.FoodsPanel());
    add(hud.MoneyPanel());
    add(hud.LevelPanel());
    add(hud.CombatView());
    add(hud.SettingsButton());
    add(hud.ShopButton());
    add(hud.TargetButton());
    add(hud.BuildingsButton());
    add(tooltip);
    add(hud.ActionButton());
    add(hud.DropButton());
    add(hud.FightButton());
    add(hud.NotificationPanel());
    // The joystick's background and the command slots are already rectangles, so they are added
    // without going through a component.
    markers.keepClearOf.emplace_back(*hud.MobilePlayerInputHandler().joystick->background);
    for (RectTransform* slot : hud.CommandPanel().commandContainers) markers.keepClearOf.emplace_back(*slot);
}

} // namespace

// The mask cuts off whatever leaves it, and the content travels the full height of the mask plus
// 4, so nothing of it shows when it is away: a drawer of 150 moves by 154. The spot therefore
// needs a real height. Callers add their parts to `content`, and anything put on the mask would
// not slide.
GUIFadeMaskMoveAnimator& Ui::AddDrawer(RectTransform& parent, const Spot& spot) {
    RectTransform& mask = AddRect(parent, "Drawer", spot);
    mask.clipsChildren = true;
    auto& drawer = mask.Node().Add<GUIFadeMaskMoveAnimator>();
    drawer.config = &Configs::Get<FadeMoveAnimationConfig>();
    drawer.content = AddRect(mask, "Content");
    drawer.moveDirection = MoveDirection::Up;
    drawer.distance = spot.size.y + 4;
    return drawer;
}

HudParts BuildHud(DataProvider& dataProvider) {
    Canvas& markers = BuildMarkers();
    RectTransform& screen = Canvas::Create("Display", Order::Hud).Rectangle();
    auto& hud = screen.Node().Add<GUIHUDView>();
    auto& parts = screen.Node().Add<GUIHUDViewAnimator>();
    hud.viewAnimator = parts;
    // The markers are on another canvas, so they need a fade of their own to go with the display.
    parts.offScreen = AddFade(markers.Rectangle());

    // Makes a layer over the whole parent, stores its fade in `part` and returns the layer for a
    // builder to fill. Layers made later are drawn over earlier ones, so the order of the calls
    // below is the order of depth.
    const auto addLayer = [](RectTransform& parent, const char* name,
                             Required<GUIFadeAnimator>& part) -> RectTransform& {
        RectTransform& layer = AddRect(parent, name);
        part = AddFade(layer);
        return layer;
    };

    // Touch controls and aim hang on the screen itself and not on the safe area, so they reach its
    // very edges. Being first, they lie under all the buttons.
    RectTransform& controls = addLayer(screen, "Touch Controls", parts.mobilePlayerInputHandler);
    hud.mobilePlayerInputHandler = BuildTouchControls(controls);
    // The slot holds the layer's fade as a plain GUIFadeAnimator, so the kind that blocks input is
    // fetched from the node. It can only be given the handler now that the controls are built.
    controls.Node().Get<GUIFadeAnimatorWithInputBlock>().inputHandler = hud.mobilePlayerInputHandler;
    hud.interactionView = BuildAimView(addLayer(screen, "Aim", parts.interactionViewFadeAnimator));

    RectTransform& safe = AddSafeArea(screen);
    hud.commandPanel = BuildCommandPanel(addLayer(safe, "Commands", parts.commandPanelAnimator));
    hud.foodsPanel = BuildFoodPanel(addLayer(safe, "Order", parts.foodsPanel));
    hud.taskPanel = BuildTaskCard(addLayer(safe, "Task", parts.tasksView));
    BuildActionButtons(safe, hud);
    GUITooltipView& tooltip = BuildMenu(safe, hud);
    BuildNotifications(addLayer(safe, "Notifications", parts.notificationView), hud);

    // Health and level share one layer and so fade as one, while the money has a layer to itself.
    RectTransform& player = addLayer(safe, "Player", parts.playerView);
    hud.combatView = BuildHealthBar(player);
    hud.levelPanel = BuildLevelBadge(player, dataProvider);
    hud.moneyPanel = BuildMoneyCounter(addLayer(safe, "Money", parts.moneyPanel));
    // Completes what BuildMoneyCounter left open: the fade belongs to the layer, which that
    // function does not know about.
    hud.moneyPanel->panelAnimator->panelAnimator = parts.moneyPanel;

    // Must stay below every assignment above, since it reads nearly all of them back from the
    // view.
    KeepMarkersClear(markers.Node().Get<OffScreenController>(), hud, tooltip);

    hud.fpsCounter = AddTitle(safe, At(Anchor::BottomLeft, {Margin, 8}, {160, 48}), {}, 36, Gold, Anchor::Left);
    hud.fpsCounter->Node().Add<Brackenwhistle::DebugComponents::FPSText>();
    // The tutorial's layer is made last and on the whole screen, so it lies over the rest of the
    // display. The pointers returned refer to objects in the scene, and the caller does not own
    // them.
    return {&hud, &tooltip, &markers, &addLayer(screen, "Tutorial", parts.tutorialHandAnimator)};
}

} // namespace Content
