// The popover of a new level.
#include "content/screens/hud/Hud.h"
#include "content/screens/hud/HudPieces.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Canvas.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"

namespace Content {

using namespace Ui;

// Puts the popover on a node of its own under `root` and leaves all three claim buttons hidden.
// Whatever opens it has to choose which of them to show.
GUILevelUpPopover& BuildLevelUpPopover(RectTransform& root) {
    auto& popover = AddRect(root, "Level Up").Node().Add<GUILevelUpPopover>();
    RectTransform& panel = MakePopover(popover, {760, 960}, 0.8f);
    // Stays below MakePopover, which is what sets the popover up.
    popover.popoverCanvas->sortingOrder = Order::LevelUp;
    popover.analyticsId = "level_up";
    // On the root, so the source does not go inactive with the popover's node.
    popover.audioSource = AddSound(root.Node(), "Level Up", false);

    // Comes before the star so that the rays lie behind it.
    AddRays(panel, At(Anchor::Center, {0, 140}, {1000, 1000}), Gold.WithAlpha(0.55f));
    RectTransform& star =
        AddPicture(panel, At(Anchor::Center, {0, 150}, {400, 400}), Sprite::Named("hud/level_star")).Rectangle();
    popover.levelLabel = AddTitle(star, At(Anchor::Center, {0, -12}, {140, 130}), {}, 110);
    RectTransform& ribbon = AddCard(panel, At(Anchor::Top, {}, {600, 130}), Purple, 40);
    AddTitle(ribbon, Fill({20, 8, 20, 18}), HudText("level_up"), 76);
    popover.playerResourceItemView =
        AddRewardView(panel, At(Anchor::Center, {0, -120}, {500, 116}), Sprite::Named("hud/coin"));

    // Two buttons share this spot, so the doubled claim and the ordinary one must not show
    // together. It starts 130 up, which leaves 10 above the plain claim, 120 high at the bottom.
    const Spot claim = At(Anchor::Bottom, {0, 130}, {480, 136});
    popover.claim2xButton = AddButton(panel, claim, HudText("claim_double"), Orange, Sprite::Named("hud/ad"));
    popover.claimButton = AddButton(panel, claim, HudText("claim"));
    // Beside the offer of twice as much, the plain claim is a button too, only quieter.
    popover.claimTransparentButton = AddButton(panel, At(Anchor::Bottom, {0, 0}, {420, 120}), HudText("claim_single"),
                                               Blue, Sprite::Named("hud/coin"));
    popover.claimTransparentButton->Node().SetName("Plain Claim");

    // Enter stays with the plain claim, which comes up beside this one: 2 asks for twice as much.
    AddShortcut(popover.claim2xButton->Rectangle(), Key::Digit2);
    AddShortcut(popover.claimButton->Rectangle(), Key::Enter, Anchor::Bottom);
    // Enter belongs to two buttons, which works as long as only one of them is active.
    AddShortcut(popover.claimTransparentButton->Rectangle(), Key::Enter, Anchor::Bottom);
    for (Button* button :
         {popover.claim2xButton.Get(), popover.claimButton.Get(), popover.claimTransparentButton.Get()})
        button->Node().SetActive(false);
    return popover;
}

} // namespace Content
