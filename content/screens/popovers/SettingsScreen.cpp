// Three sliders, the frame rate and the restart.

#include "content/screens/popovers/PopoverKit.h"
#include "ui/GUIController.h"
#include "ui/settings/GUISettingsPopover.h"

namespace Content {
namespace {

using namespace Ui;

/// Gives the room for the control.
RectTransform& AddSetting(RectTransform& column, const std::string& entry, const char* emoji) {
    // Four rows with gaps of 14 need 4 * 136 + 3 * 14 = 586, and the column in BuildSettingsScreen
    // is 880 - 96 - 190 = 594 high. A fifth needs a taller window.
    RectTransform& row = AddShape(column, Sized(1080, 136), Sand, 32).Rectangle();
    AddPicture(row, At(Anchor::Left, {26, 0}, {84, 84}), Sprite::Emoji(emoji));
    AddText(row, At(Anchor::Left, {130, 0}, {290, 100}), Words(entry), 46, Ink, Anchor::Left);
    // Ends 50 from the right and is 570 wide, so it begins at 1080 - 620 = 460, past the words,
    // which end at 420.
    return AddRect(row, entry, At(Anchor::Right, {-50, 0}, {570, 120}));
}

// Two of these stand at either end of the 570 wide room: 2 * 275 leaves 20 between them.
GUIFPSButton& AddFrameRate(RectTransform& parent, Vec2 anchor, int rate, Callback<> onClick) {
    RectTransform& card = AddCard(parent, At(anchor, {}, {275, 120}), Grey);
    auto& button = card.Node().Add<GUIFPSButton>();
    // The green card covers the grey one completely, so switching this one node changes the
    // button's colour. The title is added after it to stay on top.
    button.selectedMark = AddCard(card, Fill(), Green).Node();
    AddTitle(card, Fill({18, 8, 18, 18}), Words("fps").With(rate), 46);
    // Turns the existing card into a button instead of adding another one, so the whole card takes
    // the tap.
    MakeButton(card).OnClick += onClick;
    return button;
}

} // namespace

void BuildSettingsScreen(GUIController& gui, RectTransform& root) {
    auto [popover, panel, title] = AddPopover<GUISettingsPopover>(root, "settings", {1180, 880});
    // The bottom inset of 190 keeps the rows clear of the restart button, which reaches 48 + 124 =
    // 172 from the foot.
    RectTransform& column = AddColumn(panel, Fill({50, 96, 50, 190}), 14, Anchor::Top);
    popover.soundSlider = AddSlider(AddSetting(column, "sound", "🔊"), Fill());
    popover.musicSlider = AddSlider(AddSetting(column, "music", "🎵"), Fill());
    popover.sensitivitySlider = AddSlider(AddSetting(column, "sensitivity", "👀"), Fill());
    RectTransform& rates = AddSetting(column, "frame_rate", "🎞");
    // The number passed here only goes into the words. What a click does is decided by the method,
    // so the two have to agree.
    popover.fps30Button = AddFrameRate(rates, Anchor::Left, 30, {&popover, &GUISettingsPopover::OnSet30FPS});
    popover.fps60Button = AddFrameRate(rates, Anchor::Right, 60, {&popover, &GUISettingsPopover::OnSet60FPS});

    AddText(panel, At(Anchor::BottomLeft, {70, 50}, {620, 120}), Words("restart_hint"), 32, SoftInk, Anchor::Left);
    Button& restart =
        AddButton(panel, At(Anchor::BottomRight, {-50, 48}, {390, 124}), Words("restart"), Orange, Sprite::Emoji("🔄"));
    restart.Node().SetName("Restart");
    restart.OnClick += {&popover, &GUISettingsPopover::OnRestart};
    AddCloseButton(panel, popover);
    gui.settingsPopover = popover;
}

} // namespace Content
