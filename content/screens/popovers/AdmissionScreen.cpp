// The candidates at the gate above, and the free beds that they can be given below.

#include "content/screens/popovers/PopoverKit.h"
#include "ui/GUIController.h"
#include "ui/admission/GUIAcceptPopover.h"

namespace Content {
namespace {

using namespace Ui;

// Eight places of 194 with gaps of 16 take 1664 of the gate's 1710 units; a ninth would need 1874.
constexpr int CandidateCount = 8;
// Four take 824 of the 880 units below; a fifth would need 1034.
constexpr int SlotCount = 4;

// Makes one place with two faces stacked in it, an empty one and a card with photo and name. The
// view gets the node of each, so it can switch between them without moving anything in the row.
GUIAcceptPrisonerView& AddPlace(RectTransform& row, Color color, const Sprite& emptyIcon) {
    RectTransform& place = AddRect(row, "Place", Sized(194, 262));
    auto& view = place.Node().Add<GUIAcceptPrisonerView>();

    RectTransform& empty = AddShape(place, Fill(), Ink.WithAlpha(0.12f), 28).Rectangle();
    AddPicture(empty, Sized(110, 110), emptyIcon).SetAlpha(0.55f);
    view.emptyDataObject = empty.Node();

    RectTransform& card = AddCard(place, Fill(), color, 28);
    RectTransform& photo = AddShape(card, At(Anchor::Top, {0, -16}, {162, 162}), Color::Hex(0xDCEAF2), 18).Rectangle();
    // Five lines from -56 to 56, 28 apart. They are added before the picture, so they show behind
    // the candidate.
    for (int line = -2; line <= 2; ++line) {
        AddShape(photo, At(Anchor::Center, {0, line * 28}, {150, 3}), Color::Hex(0xB2C6D6), 1);
    }
    view.iconImage = AddPicture(photo, Fill(Insets::All(2)));
    view.nameLabel = AddTitle(card, At(Anchor::Bottom, {0, 18}, {172, 62}), {}, 34);
    view.contentObject = card.Node();

    // On the place and not on the card, so that the button does not depend on which of the two
    // faces is on.
    view.selectButton = MakeButton(place);
    return view;
}

} // namespace

void BuildAdmissionScreen(GUIController& gui, RectTransform& root) {
    RectTransform& screen = AddRect(root, "Admission");
    auto& popover = screen.Node().Add<GUIAcceptPopover>();
    // Switched on and off without clips, so it takes `MakeModal` and gets no `Animator` here.
    RectTransform& panel = MakeModal(screen, {1790, 890});
    AddWindow(panel, Words("admission"), Orange);

    AddText(panel, At(Anchor::Top, {0, -80}, {1400, 54}), Words("admission_hint"), 40, SoftInk);
    RectTransform& gate = AddShape(panel, At(Anchor::Top, {0, -146}, {1710, 310}), Sand, 32).Rectangle();
    RectTransform& candidates = AddRow(gate, Fill(), 16);
    // The candidates' places have no empty icon: the picture is still made, but draws nothing.
    for (int i = 0; i < CandidateCount; ++i) popover.unselectedViews.push_back(&AddPlace(candidates, Orange, {}));

    AddText(panel, At(Anchor::BottomLeft, {300, 360}, {880, 54}), Words("free_beds"), 40, SoftInk);
    RectTransform& beds = AddShape(panel, At(Anchor::BottomLeft, {300, 46}, {880, 306}), Sand, 32).Rectangle();
    RectTransform& slots = AddRow(beds, Fill(), 16);
    for (int i = 0; i < SlotCount; ++i) popover.selectedViews.push_back(&AddPlace(slots, Teal, Sprite::Emoji("🛏")));

    popover.acceptButton = AddButton(panel, At(Anchor::BottomLeft, {1230, 129}, {400, 140}), Words("admit"), Green,
                                     Sprite::Named("hud/check"));
    AddShortcut(popover.acceptButton->Rectangle(), Key::Enter);
    gui.acceptPrisonersPopover = popover;
}

} // namespace Content
