#include "content/screens/popovers/PopoverParts.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Callback.h"
#include "platform/math/Math.h"
#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"
#include "ui/GUIController.h"
#include "ui/settings/GUISettingsPopover.h"

namespace Content::Popovers {

using namespace Ui;

namespace {

/// Gives the room to the right of the caption.
RectTransform& AddSetting(RectTransform& list, const char* icon, const char* caption) {
    RectTransform& row = AddRect(list, caption, Sized(1000, 125));
    AddPicture(row, At(Anchor::Left, {0, 0}, {84, 84}), Sprite::Emoji(icon));
    AddText(row, At(Anchor::Left, {110, 0}, {310, 100}), Text(caption), 48, Ink, Anchor::Left);
    return AddRect(row, "Control", At(Anchor::Right, {0, 0}, {560, 120}));
}

GUIFPSButton& AddFrameRate(RectTransform& place, Vec2 side, const char* text, Callback<> onClick) {
    Button& button = AddButton(place, At(side, {0, 0}, {265, 120}), LocalizedString::Literal(text), Blue);
    button.OnClick += onClick;
    auto& view = button.Node().Add<GUIFPSButton>();
    view.selectedMark =
        AddPicture(button.Rectangle(), At(Anchor::TopRight, {14, 14}, {64, 64}), Sprite::Named("hud/check")).Node();
    return view;
}

} // namespace

void BuildSettings(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUISettingsPopover>(root, "settings", {1120, 860}, "settingsTitle", Teal);
    RectTransform& list = AddColumn(panel, At(Anchor::Top, {0, -100}, {1000, 550}), 12);
    popover.soundSlider = AddSlider(AddSetting(list, "🔊", "sound"), Fill());
    popover.musicSlider = AddSlider(AddSetting(list, "🎵", "music"), Fill());
    popover.sensitivitySlider = AddSlider(AddSetting(list, "👀", "sensitivity"), Fill());
    RectTransform& frameRate = AddSetting(list, "🎞", "frameRate");
    popover.fps30Button = AddFrameRate(frameRate, Anchor::Left, "30", {&popover, &GUISettingsPopover::OnSet30FPS});
    popover.fps60Button = AddFrameRate(frameRate, Anchor::Right, "60", {&popover, &GUISettingsPopover::OnSet60FPS});
    Button& restart = AddButton(panel, At(Anchor::Bottom, {0, 45}, {560, 125}), Text("restart"), Red);
    restart.OnClick += {&popover, &GUISettingsPopover::OnRestart};
    AddCloseButton(panel, popover);
    gui.settingsPopover = popover;
}

} // namespace Content::Popovers
