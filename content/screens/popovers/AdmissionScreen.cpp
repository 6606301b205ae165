#include "content/screens/popovers/PopoverParts.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Key.h"
#include "platform/math/Color.h"
#include "platform/pictures/Sprite.h"
#include "ui/GUIController.h"
#include "ui/admission/GUIAcceptPopover.h"

namespace Content::Popovers {

using namespace Ui;

namespace {

constexpr int CandidateCount = 8;
constexpr int SlotCount = 4;

GUIAcceptPrisonerView& AddMugShot(RectTransform& row, Color color, const Sprite& emptyIcon) {
    RectTransform& place = AddRect(row, "Mug Shot", Sized(195, 250));
    auto& view = place.Node().Add<GUIAcceptPrisonerView>();
    Image& empty = AddShape(place, Fill(), Sand);
    AddPicture(empty.Rectangle(), Sized(110, 110), emptyIcon).SetAlpha(0.45f);
    view.emptyDataObject = empty.Node();
    RectTransform& card = AddCard(place, Fill(), color, 24);
    view.iconImage = AddPicture(card, At(Anchor::Top, {0, -10}, {175, 175}));
    view.nameLabel = AddTitle(card, At(Anchor::Bottom, {0, 16}, {180, 50}), {}, 32);
    view.contentObject = card.Node();
    view.selectButton = MakeButton(place);
    return view;
}

} // namespace

void BuildAdmission(GUIController& gui, RectTransform& root) {
    RectTransform& screen = AddRect(root, "admission");
    auto& popover = screen.Node().Add<GUIAcceptPopover>();
    RectTransform& panel = MakeModal(screen, {1760, 900});
    AddWindow(panel, Text("admissionTitle"), Navy);
    RectTransform& candidates = AddRow(panel, At(Anchor::Top, {0, -105}, {1700, 250}), 14);
    for (int i = 0; i < CandidateCount; ++i) popover.unselectedViews.push_back(&AddMugShot(candidates, Blue, {}));
    AddText(panel, At(Anchor::Top, {0, -372}, {1200, 64}), Text("admissionHint"), 44, SoftInk);
    RectTransform& slots = AddRow(panel, At(Anchor::Top, {0, -450}, {1000, 250}), 24);
    for (int i = 0; i < SlotCount; ++i)
        popover.selectedViews.push_back(&AddMugShot(slots, Orange, Sprite::Emoji("🛏")));
    popover.acceptButton = AddAnswer(panel, 0, "admit", Green, Key::Enter, Sprite::Named("hud/check"));
    gui.acceptPrisonersPopover = popover;
}

} // namespace Content::Popovers
