// The top left corner: the task in hand, the rehabilitation points under it, and the food order under those.
#include "content/screens/hud/HudPieces.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "ui/hud/GUIFoodPanel.h"
#include "ui/hud/GUIPrisonerView.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"
#include "ui/rewards/GUIRewardItem.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "ui/taskcard/GUITaskPanelAnimator.h"
#include "ui/taskcard/GUITaskStepsPanel.h"

namespace Content::Ui {
namespace {

// The tickets drawer and the food order are placed from these two sizes, so a change here moves
// what hangs below the card as well.
constexpr Vec2 CardSize{620, 200};
constexpr float TicketsHeight = 96;
// Six pips of 58 with gaps of 8 take 388 of the row's 436 units. A seventh would need 454 and run
// out of the row.
constexpr int MostSteps = 6;

GUITaskStepsPanel& AddSteps(RectTransform& card) {
    // The label spans 26 to 442 across. The reward chips begin at 620 - 20 - 122 = 458, which
    // leaves 16 between them.
    auto& steps = card.Node().Add<GUITaskStepsPanel>();
    // Between the teal band, which ends 78 from the top, and the steps, and clear of the reward chips: a long step
    // shrinks a little to keep to it.
    steps.stepLabel = AddText(card, At(Anchor::TopLeft, {26, -82}, {416, 72}), {}, 30, Ink, Anchor::Left);
    RectTransform& row = AddRow(card, At(Anchor::BottomLeft, {26, 16}, {436, 26}), 8, Anchor::Left);
    for (int i = 0; i < MostSteps; ++i) {
        RectTransform& pip = AddRect(row, "Step", Sized(58, 26));
        auto& view = pip.Node().Add<GUITaskStepView>();
        // The three looks of a pip lie on the same spot and differ in colour, so they are
        // alternatives for the view to switch between. A later one covers an earlier one where
        // both are on.
        view.pendingImage = AddShape(pip, Sized(58, 14), Sand.Shaded(0.92f), 7).Node();
        view.inProgressImage = AddShape(pip, Sized(58, 14), Orange, 7).Node();
        // The check is a child of the green shape, and the view gets that shape's node, so the two
        // come and go together.
        RectTransform& complete = AddShape(pip, Sized(58, 14), Green, 7).Rectangle();
        AddPicture(complete, Sized(28, 28), Sprite::Named("hud/check"));
        view.completeImage = complete.Node();
        // Pushed in the order in which the row gets them, so an index in `stepsViews` is also a
        // place in the row.
        steps.stepsViews.push_back(&view);
    }
    return steps;
}

/// `y` is from the card's top. The paying item pops up beside the card.
GUIRewardItem& AddReward(RectTransform& card, float y, float popY, const Sprite& icon) {
    // A chip is 42 high. The two callers pass -86 and -134, so the chips take 86 to 128 and 134 to
    // 176 from the top, inside the card's 200.
    RectTransform& chip = AddShape(card, At(Anchor::TopRight, {-20, y}, {122, 42}), Sand, 21).Rectangle();
    AddPicture(chip, At(Anchor::Left, {-4, 0}, {46, 46}), icon);
    auto& item = chip.Node().Add<GUIRewardItem>();
    item.rewardLabel = AddText(chip, Fill({.left = 42, .right = 8}), {}, 32);
    // A child of the card and not of the chip, placed wholly outside it: 210 wide with its right
    // edge 220 past the card's, it starts 10 units clear. With `popY` at -120 and -212 the two
    // views, 84 high, stay 8 apart.
    item.resourceView = AddRewardView(card, At(Anchor::TopRight, {220, popY}, {210, 84}), icon, true);
    return item;
}

GUIRehabTicketsPanel& AddTicketsPanel(RectTransform& screen) {
    // The drawer's top is 196 below the margin while the task card ends at 200, so the two overlap
    // by 4 and no gap shows between them.
    auto& drawer = AddDrawer(
        screen, At(Anchor::TopLeft, {Margin + 30, -Margin - CardSize.y + 4}, {CardSize.x - 60, TicketsHeight}));
    // Reaches 30 above the drawer's content, which is more than the corner radius of 28, so the
    // rounded top corners lie beyond the content's upper edge and the part below has straight
    // sides.
    RectTransform& card = AddCard(*drawer.content, Fill({.top = -30}), Purple, 28);
    auto& panel = drawer.Node().Add<GUIRehabTicketsPanel>();
    panel.animator = drawer;
    AddPicture(card, At(Anchor::BottomLeft, {18, 22}, {62, 62}), Sprite::Emoji("🎓"));
    AddTitle(card, At(Anchor::BottomLeft, {94, 54}, {320, 36}), HudText("rehabilitation"), 26, Color::White(),
             Anchor::Left);
    // The bar and the "ready" title share one place, 22 to 52 and 18 to 56 from the bottom, so
    // they are alternatives. The panel gets the title's node and can switch it as a whole.
    panel.progressSlider = AddBar(card, At(Anchor::BottomLeft, {92, 22}, {320, 30}), Gold);
    panel.collectedLabelObject = AddTitle(card, At(Anchor::BottomLeft, {94, 18}, {320, 38}),
                                          HudText("rehabilitation_ready"), 30, Gold, Anchor::Left)
                                     .Node();
    panel.titleLabel = AddTitle(card, At(Anchor::BottomRight, {-16, 22}, {124, 60}), {}, 40);
    return panel;
}

} // namespace

GUITaskPanel& BuildTaskCard(RectTransform& screen) {
    // Built before the card's root so that it comes earlier among the screen's children and is
    // drawn behind the card where they overlap.
    GUIRehabTicketsPanel& tickets = AddTicketsPanel(screen);
    RectTransform& root = AddRect(screen, "Task Card", At(Anchor::TopLeft, {Margin, -Margin}, CardSize));
    auto& panel = MakeTapButton<GUITaskPanel>(root);
    panel.animator->targetScale = Vec3(0.97f);
    panel.ticketsPanel = tickets;
    panel.panelAnimator = root.Node().Add<GUITaskPanelAnimator>();
    panel.panelAnimator->animator = root.Node().Add<Animator>("TaskCard");
    panel.taskCompleteAudioSource = AddSound(root.Node(), "Task Completed", false);
    panel.regularBackground = Sprite::Named("hud/task_regular");
    panel.fightingBackground = Sprite::Named("hud/task_fighting");
    panel.rehabilitationBackground = Sprite::Named("hud/task_rehabilitation");

    // What is seen goes on this child, while the button, the animators and the sound sit on the
    // root. Something added to the root instead would not follow the face when it fades.
    RectTransform& card = AddRect(root, "Face");
    // Starts fully transparent, and the reward views that stand beside the card are on the face
    // too, so they are hidden with it.
    card.Node().Add<CanvasGroup>().SetAlpha(0);
    panel.backgroundImage = AddPicture(card, Fill(), panel.regularBackground);
    // The well sticks out 8 to the left and 10 above the card. It ends at 88 across, and the title
    // starts at 102.
    RectTransform& well = AddCard(card, At(Anchor::TopLeft, {-8, 10}, {96, 96}), Color::White(), 30);
    panel.icon = AddPicture(well, At(Anchor::Center, {0, 4}, {68, 68}));
    panel.titleLabel = AddTitle(card, At(Anchor::TopLeft, {102, -10}, {500, 62}), {}, 38, Color::White(), Anchor::Left);
    panel.stepsPanel = AddSteps(card);
    panel.badgeRewardItem = AddReward(card, -86, -120, Sprite::Named("hud/token"));
    panel.moneyRewardItem = AddReward(card, -134, -212, Sprite::Named("hud/coin"));

    // A child of the well, added after the icon so that it covers it. At 108 it overhangs the 96
    // unit well by 6 on each side.
    panel.doneMarker = AddPicture(well, Sized(108, 108), Sprite::Named("hud/check")).Node();
    panel.doneMarker->SetName("Done");

    // Added after the card's other contents, so that when it is on it covers them up to a rim of 6
    // units. The label starts empty, and the panel is given both wordings to choose from.
    RectTransform& ended = AddShape(card, Fill(Insets::All(6)), Ink.WithAlpha(0.94f), 26).Rectangle();
    ended.Node().SetName("Ended");
    AddPicture(ended, At(Anchor::Left, {26, 0}, {92, 92}), Sprite::Emoji("⌛"));
    panel.endedLabel = AddTitle(ended, Fill({136, 16, 28, 22}), {}, 40, Color::White(), Anchor::Left);
    panel.endedText = HudText("task_ended");
    panel.fightEndedText = HudText("task_ended_fight");
    panel.endedNote = ended.Node();
    panel.endedNote->SetActive(false);

    // The same layout as the ended note, on the same spot. It comes later among the children, so
    // it would be the one on top if both were switched on.
    RectTransform& unaided = AddShape(card, Fill(Insets::All(6)), Ink.WithAlpha(0.94f), 26).Rectangle();
    unaided.Node().SetName("Unaided");
    AddPicture(unaided, At(Anchor::Left, {26, 0}, {92, 92}), Sprite::Emoji("✅"));
    panel.unaidedLabel = AddTitle(unaided, Fill({136, 16, 28, 22}), {}, 40, Color::White(), Anchor::Left);
    panel.throughOpenDoorText = HudText("step_done_open_door");
    panel.byTheCookText = HudText("step_done_cook");
    panel.unaidedNote = unaided.Node();
    panel.unaidedNote->SetActive(false);
    return panel;
}

GUIFoodPanel& BuildFoodPanel(RectTransform& screen) {
    // The tickets' height is reserved whether or not their drawer is out. The order starts 304
    // below the margin and the drawer ends at 292, which leaves 12 between them.
    const Vec2 position{Margin, -Margin - CardSize.y - TicketsHeight - 8};
    RectTransform& card = AddCard(screen, At(Anchor::TopLeft, position, {500, 164}));
    // Starts switched off, as there is no prisoner and no count to show yet.
    card.Node().SetActive(false);
    auto& panel = card.Node().Add<GUIFoodPanel>();

    RectTransform& frame = AddShape(card, At(Anchor::Left, {16, 4}, {124, 124}), Blue.Shaded(1.4f), 22).Rectangle();
    panel.prisonerView = frame.Node().Add<GUIPrisonerView>();
    panel.prisonerView->icon = AddPicture(frame, Fill(Insets::All(4)));
    panel.prisonerView->nameLabel =
        AddText(card, At(Anchor::TopLeft, {156, -12}, {320, 44}), {}, 34, Ink, Anchor::Left);

    RectTransform& row = AddRow(card, At(Anchor::BottomLeft, {152, 24}, {336, 80}), 8, Anchor::Left);
    // The first pair is spelled out because the list's element type is deduced from it; the bare
    // braces then convert to that type. Three dishes of 106 with gaps of 8 take 334 of the row's
    // 336, so a fourth needs a new layout.
    for (const auto& [type, icon] : {std::pair(FoodType::Bakes, "🍞"), {FoodType::Fruits, "🍎"}, {FoodType::Meat, "🍗"}}) {
        RectTransform& dish = AddShape(row, Sized(106, 78), Sand, 20).Rectangle();
        AddPicture(dish, At(Anchor::Left, {4, 0}, {60, 60}), Sprite::Emoji(icon));
        auto& view = dish.Node().Add<GUIFoodView>();
        view.foodType = type;
        view.countLabel = AddText(dish, At(Anchor::Right, {-2, 0}, {42, 60}), {}, 44);
        // The mark stands where the count does, with the same right edge and width, so one is
        // meant to replace the other.
        view.doneMark = AddPicture(dish, At(Anchor::Right, {-2, 0}, {42, 42}), Sprite::Named("hud/check")).Node();
        panel.foodViews.push_back(&view);
    }
    return panel;
}

} // namespace Content::Ui
