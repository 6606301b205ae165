#include "content/screens/Popovers.h"

#include "content/screens/kit/ScreenKit.h"
#include "content/screens/popovers/PopoverParts.h"
#include "content/sounds/Sounds.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Key.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"
#include "ui/GUIController.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/quests/GUIQuestsPopover.h"

namespace Content::Popovers {

using namespace Ui;

LocalizedString Text(const char* entry) {
    return {"Popovers", entry};
}

Label& AddPrice(RectTransform& parent, const Spot& spot, float textSize) {
    RectTransform& row = AddRow(parent, spot, textSize / 5);
    AddPicture(row, Sized(textSize * 1.2f, textSize * 1.2f), Sprite::Named("hud/coin"));
    Label& amount = AddTitle(row, Sized(textSize * 2, textSize * 1.3f), {}, textSize);
    amount.SetFit(TextFit::Width);
    return amount;
}

Image& AddPrize(RectTransform& panel, Vec2 fromTop, float size, const Sprite& sprite) {
    RectTransform& place = AddRect(panel, "Prize", At(Anchor::Top, fromTop, Vec2(size)));
    AddRays(place, Sized(size * 1.5f, size * 1.5f));
    return AddPicture(place, Fill(), sprite);
}

Button& AddAnswer(RectTransform& panel, int side, const char* text, Color color, Key key, const Sprite& icon) {
    Button& button = AddButton(panel, At(Anchor::Bottom, {225.0f * side, 45}, {410, 125}), Text(text), color, icon);
    AddShortcut(button.Rectangle(), key);
    return button;
}

namespace {

void BuildDefeat(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] = AddPopover<GUIDefeatPopover>(root, "defeat", {1000, 760}, "defeatTitle", Red);
    AddPicture(panel, At(Anchor::Top, {0, -110}, {260, 260}), Sprite::Emoji("😵"));
    AddText(panel, At(Anchor::Top, {0, -400}, {820, 150}), Text("defeatText"), 46);
    popover.defeatButton = AddAnswer(panel, -1, "giveUp", Grey, Key::Escape);
    popover.recoverButton = AddAnswer(panel, 1, "recover", Green, Key::Enter, Sprite::Named("hud/ad"));
    // Not on the popover, which is still off when it plays.
    popover.defeatAudioSource = AddSound(root.Node().AddChild("Defeat Sound"), "Task Failed", false);
    gui.defeatPopover = popover;
}

void BuildQuests(GUIController& gui, RectTransform& root) {
    const auto [popover, panel, title] =
        AddPopover<GUIQuestsPopover>(root, "quests", {1100, 720}, "questsTitle", Purple);
    popover.container = AddColumn(panel, Fill({50, 110, 50, 50}), 20, Anchor::Top).Node();
    popover.viewPrefab = Template::Define("Quest Row", [](SceneObject& object) {
        RectTransform& row = RectTransform::Of(object);
        row.SetSize({1000, 120});
        AddShape(row, Fill(), Sand);
        AddPicture(row, At(Anchor::Left, {20, 0}, {84, 84}), Sprite::Emoji("📜"));
        object.Add<GUIQuestView>().label = AddText(row, Fill({130, 0, 20, 0}), {}, 44, Ink, Anchor::Left);
    });
    AddCloseButton(panel, popover);
    gui.questsPopover = popover;
}

} // namespace

} // namespace Content::Popovers

void Content::BuildPopovers(GUIController& gui, RectTransform& root) {
    using namespace Popovers;
    // From the back to the front, for when two are up at once.
    BuildConstructionScreens(gui, root);
    BuildAdmission(gui, root);
    BuildOffers(gui, root);
    BuildQuests(gui, root);
    BuildDaySummary(gui, root);
    BuildDefeat(gui, root);
    BuildSettings(gui, root);
}
