// Everything that asks for an advert to be watched: the offers, getting up after a defeat, and the ad break.

#include "content/screens/popovers/PopoverKit.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "ui/GUIController.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/offers/GUIAdBreakPopover.h"
#include "ui/offers/GUIGetRewardablePopover.h"

namespace Content {
namespace {

using namespace Ui;

/// A picture on the left, a heading and a text on the right, and room for a line of figures under them.
struct Pitch {
    Image& picture;
    Label& heading;
    Label& text;
};

constexpr Vec2 WindowSize{1180, 650};
// Fits between the text, which ends at 204 + 130 = 334 below the top, and the buttons, which begin
// at 650 - 50 - 130 = 470. The figures take 342 to 426.
const Spot FiguresSpot = At(Anchor::TopLeft, {440, -342}, {690, 84});

// Makes the three parts empty. The braces fill Pitch in the order of its members, so the heading
// has to stay before the text: both are labels and a swap would compile.
Pitch AddPitch(RectTransform& panel, Color color) {
    return {AddShowcase(panel, At(Anchor::TopLeft, {50, -96}, {350, 340}), {}, color),
            AddText(panel, At(Anchor::TopLeft, {440, -108}, {690, 90}), {}, 62, Ink, Anchor::Left),
            AddText(panel, At(Anchor::TopLeft, {440, -204}, {690, 130}), {}, 40, SoftInk, Anchor::TopLeft)};
}

// For windows whose words never change. The entry is only a prefix: "cook" reads "cook_heading"
// and "cook_text" from the table.
void FillPitch(const Pitch& pitch, const std::string& entry, const char* emoji) {
    pitch.picture.SetSprite(Sprite::Emoji(emoji));
    pitch.heading.SetText(Words(entry + "_heading"));
    pitch.text.SetText(Words(entry + "_text"));
}

// The refusal ends at 50 + 350 = 400 and the acceptance begins at 1180 - 50 - 690 = 440, so the
// two share the foot of the window with 40 between them.
Button& AddRefusal(RectTransform& panel, const std::string& entry) {
    Button& button = AddButton(panel, At(Anchor::BottomLeft, {50, 50}, {350, 130}), Words(entry), Grey);
    // Escape refuses and Enter, in AddAcceptance, accepts, so a window with both buttons can be
    // answered from the keyboard.
    AddShortcut(button.Rectangle(), Key::Escape);
    return button;
}

Button& AddAcceptance(RectTransform& panel, const std::string& entry) {
    Button& button = AddAdButton(panel, At(Anchor::BottomRight, {-50, 50}, {690, 130}), Words(entry));
    AddShortcut(button.Rectangle(), Key::Enter);
    return button;
}

Label& AddFigure(RectTransform& panel, const LocalizedString& unit = {}) {
    Label& amount = AddAmount(panel, FiguresSpot);
    // The label's parent is the row with the coin. Adding the unit there lets the row's layout set
    // it right after the amount, however wide the number gets.
    RectTransform& row = *amount.Rectangle().Parent();
    row.layout->alignment = Anchor::Left;
    AddText(row, Sized(300, 84), unit, 44, SoftInk, Anchor::Left);
    return amount;
}

template <class Popover>
struct Offer {
    Popover& popover;
    RectTransform& panel;
    Pitch pitch;
};

template <class Popover>
Offer<Popover> AddOffer(RectTransform& root, const std::string& entry, Color color) {
    // The offer's name serves three times: as the node's name, as the table's entry for the title
    // and, through the builders below, as what tells two windows of one type apart.
    auto [popover, panel, title] = AddPopover<Popover>(root, entry, WindowSize, color);
    // The backdrop becomes a button just below. Without this, a tap on the window itself could
    // reach it and count as a tap outside.
    panel.blocksTouches = true;
    // Found by name, so the popover's frame has to contain a node called "Backdrop" by now. The
    // word template is needed because the popover's type depends on the parameter.
    popover.Node().FindDescendant("Backdrop")->template Add<Button>().OnClick +=
        {&popover, &Popover::OnBackgroundClick};
    popover.exitButton = AddRefusal(panel, "no_thanks");
    popover.confirmButton = AddAcceptance(panel, "watch_to_get");
    // The ribbon's title is left out and the pitch takes its place, which is why the builders
    // below unpack a pitch as the third part.
    return {popover, panel, AddPitch(panel, color)};
}

GUIGetRewardableIncomeObjectPopover& BuildIncomeOffer(RectTransform& root) {
    auto [popover, panel, pitch] = AddOffer<GUIGetRewardableIncomeObjectPopover>(root, "extra_income", Green);
    popover.objectImage = pitch.picture;
    // This title is the heading beside the picture, not the one on the ribbon, which keeps the
    // words of "extra_income".
    popover.title = pitch.heading;
    popover.subtitle = pitch.text;
    popover.dailyIncomeLabel = AddFigure(panel, Words("every_day"));
    return popover;
}

GUIGetRewardableWeaponPopover& BuildWeaponOffer(RectTransform& root) {
    auto [popover, panel, pitch] = AddOffer<GUIGetRewardableWeaponPopover>(root, "weapon_offer", Orange);
    popover.weaponImage = pitch.picture;
    popover.weaponNameLabel = pitch.heading;
    popover.weaponDescriptionLabel = pitch.text;
    return popover;
}

// Nothing in the pitch depends on which cook is offered, so it is filled here for good and the
// popover gets no reference to it.
GUIGetRewardablePopover& BuildCookOffer(RectTransform& root) {
    auto [popover, panel, pitch] = AddOffer<GUIGetRewardablePopover>(root, "cook_offer", Teal);
    FillPitch(pitch, "cook", "🍳");
    return popover;
}

GUIGetRewardableSceneMoneyPopover& BuildMoneyOffer(RectTransform& root) {
    auto [popover, panel, pitch] = AddOffer<GUIGetRewardableSceneMoneyPopover>(root, "money_offer", Green);
    FillPitch(pitch, "money", "💵");
    popover.rewardLabel = AddFigure(panel);
    return popover;
}

// One builder for both kinds of item. Picture and heading are handed to the popover, while the
// text is the same for both; the entry only names and titles the window.
GUIGetRewardableItemPopover& BuildItemOffer(RectTransform& root, const std::string& entry) {
    auto [popover, panel, pitch] = AddOffer<GUIGetRewardableItemPopover>(root, entry, Purple);
    popover.image = pitch.picture;
    popover.label = pitch.heading;
    pitch.text.SetText(Words("item_text"));
    return popover;
}

// Made with AddPopover and not AddOffer, so the backdrop gets no button here and a tap beside the
// window isn't taken as an answer.
GUIDefeatPopover& BuildDefeat(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIDefeatPopover>(root, "defeat", WindowSize, Red);
    FillPitch(AddPitch(panel, Red), "defeat", "🤕");
    popover.defeatButton = AddRefusal(panel, "give_up");
    popover.recoverButton = AddAcceptance(panel, "watch_to_recover");
    popover.defeatAudioSource = AddSound(popover.Node(), "Task Failed", false);
    return popover;
}

// There is no refusal, only the one button, which also answers to Enter. Its click is connected
// here, unlike those of the offers.
GUIAdBreakPopover& BuildAdBreak(RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUIAdBreakPopover>(root, "ad_break", WindowSize, Blue);
    FillPitch(AddPitch(panel, Blue), "ad_break", "☕");
    popover.continueButton = AddAcceptance(panel, "continue");
    popover.continueButton->OnClick += {&popover, &GUIAdBreakPopover::OnContinueSelected};
    return popover;
}

} // namespace

void BuildOfferScreens(GUIController& gui, RectTransform& root) {
    gui.rewardableIncomeObjectPopovers = BuildIncomeOffer(root);
    gui.rewardableWeaponPopover = BuildWeaponOffer(root);
    gui.rewardableCookPopover = BuildCookOffer(root);
    gui.rewardableMoneyPopover = BuildMoneyOffer(root);
    // Clothes and shampoo share a type but each needs a window of its own, as the controller keeps
    // them in separate fields.
    gui.rewardableClothesPopover = BuildItemOffer(root, "clothes_offer");
    gui.rewardableShampooPopover = BuildItemOffer(root, "shampoo_offer");
    gui.defeatPopover = BuildDefeat(root);
    gui.adBreakPopup = BuildAdBreak(root);
}

} // namespace Content
