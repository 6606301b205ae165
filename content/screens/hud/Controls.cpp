// What the player steers, aims and gives commands with.
#include "content/screens/hud/HudPieces.h"
#include "foundation/components/TapInputTracker.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/ResourceViewConfig.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/InputKindFilter.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/firstperson/Joystick.h"
#include "platform/firstperson/LookArea.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "player/interaction/CommandData.h"
#include "ui/animators/GUIFadeAlphaAnimator.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUICommandView.h"
#include "ui/hud/GUIInteractionView.h"
#include "ui/hud/JoystickHandleSwitcher.h"
#include "ui/rewards/GUIResourceView.h"

namespace Content::Ui {
namespace {

// Both the command's card and the slots that receive it use this size, so they cannot drift apart.
constexpr Vec2 CommandSize{420, 128};

Joystick& AddJoystick(RectTransform& screen) {
    RectTransform& area = AddRect(screen, "Joystick");
    // The touch area is the lower left corner, 36% of the width and 60% of the height, far larger
    // than the ring drawn in it. A thumb need not hit the ring itself.
    area.SetAnchors({0, 0}, {0.36f, 0.6f});
    auto& joystick = area.Node().Add<Joystick>();
    area.Node().Add<TapInputTracker>();

    RectTransform& ring = AddRect(area, "Ring", At(Anchor::BottomLeft, {150, 90}, {300, 300}));
    AddPicture(ring, Fill(), Sprite::Circle()).SetColor(Ink.WithAlpha(0.3f));
    AddPicture(ring, Fill(), Sprite::Ring(0.045f)).SetAlpha(0.7f);
    AddPicture(ring, Fill(), Sprite::Named("hud/stick_arrows")).SetAlpha(0.7f);
    // The filter is on the ring and not on the area, so with a keyboard just the drawing goes
    // away, while the joystick's own object remains active.
    ring.Node().Add<InputKindFilter>(InputKind::Touch);
    joystick.background = ring;
    // A child of the ring, so it moves along when the ring does.
    joystick.handle = AddRect(ring, "Handle", Sized(130, 130));

    auto& switcher = area.Node().Add<JoystickHandleSwitcher>();
    switcher.joystick = joystick;
    // Two versions of the handle in the same place, for the switcher to choose from. The radius of
    // 65 is half of 130, which makes them circles.
    switcher.activeObject = AddCard(*joystick.handle, Fill(), Gold, 65).Node();
    switcher.inactiveObject = AddCard(*joystick.handle, Fill(), Color::White(), 65).Node();
    return joystick;
}

void AddCrosshairs(GUIInteractionView& view, RectTransform& cross) {
    // Draws a white dot on a dark disc 6 wider, leaving a rim of 3 all round so that it can be
    // seen on bright walls too. It returns the disc, and switching that off hides the dot as well.
    const auto addDot = [&](float size) -> RectTransform& {
        Image& rim = AddPicture(cross, Sized(size + 6, size + 6), Sprite::Circle());
        rim.SetColor(Ink.WithAlpha(0.6f));
        AddPicture(rim.Rectangle(), Sized(size, size), Sprite::Circle());
        return rim.Rectangle();
    };
    view.crossTransform = cross;
    view.regularCross = addDot(10).Node();
    RectTransform& aimed = addDot(14);
    // The dark ring goes first and is 6 wider than the gold one, so it forms the same kind of rim.
    AddPicture(aimed, Sized(58, 58), Sprite::Ring(0.36f)).SetColor(Ink.WithAlpha(0.6f));
    AddPicture(aimed, Sized(52, 52), Sprite::Ring(0.18f)).SetColor(Gold);
    view.regularTargetCross = aimed.Node();
    view.combatCross = AddPicture(cross, Sized(60, 60), Sprite::Named("hud/cross_combat")).Node();
    view.combatTargetCross = AddPicture(cross, Sized(84, 84), Sprite::Named("hud/cross_combat_target")).Node();
    // Comes last, when the four crosses have been handed to the view, and puts it in the state of
    // not fighting and not aiming at a target.
    view.SetCrosshairState(false, false);
}

/// Where the aimed thing's name starts: right of the crosshair, level with it, so that neither it nor the pill under
/// it covers what is being aimed at, however small.
constexpr float AimTextLeft = 62;

/// A dark pill under the title, as wide as what is put in it and growing to the right. It starts hidden.
RectTransform& AddInfoPanel(RectTransform& screen, const char* name) {
    Image& pill = AddShape(screen, At(Anchor::Center, {}, {300, 68}), Ink.WithAlpha(0.72f), 34);
    // With the pivot on the left edge a change of width leaves that edge at 62: a pill of 300 ends
    // at 362, one of 200 at 262. Its height of 68 around -74 puts the top at -40, 8 below the
    // title.
    pill.Rectangle().SetPivot(Anchor::Left);
    pill.Rectangle().SetAnchoredPosition({AimTextLeft, -74});
    auto& row = pill.Node().Add<Layout>(LayoutKind::Row, 12);
    row.padding = Insets::Sides(26, 0);
    // The 300 above is just a starting width; from here on the contents decide.
    row.fitsWidth = true;
    pill.Node().SetName(name);
    pill.Node().SetActive(false);
    return pill.Rectangle();
}

Image& AddIcon(RectTransform& row, const Sprite& icon) {
    return AddPicture(row, Sized(48, 48), icon);
}

Label& AddWords(RectTransform& row, const LocalizedString& text = {}, Color color = Color::White()) {
    Label& label = AddText(row, Sized(100, 56), text, 32, color);
    // The label takes the width of its words in place of the 100 given above, and the pill around
    // it can then fit itself to that.
    label.SetFit(TextFit::Width);
    return label;
}

// A row within the pill's row. Its members can be shown or hidden with one switch, and it too is
// as wide as its contents.
RectTransform& AddGroup(RectTransform& row) {
    RectTransform& group = AddRow(row, Sized(100, 56), 10);
    group.layout->fitsWidth = true;
    return group;
}

// Free, busy and ready are separate members of one row after the level, so the view can show the
// one that applies and the pill adapts its width.
void AddMachinePanel(GUIInteractionView& view, RectTransform& screen) {
    RectTransform& panel = AddInfoPanel(screen, "Machine");
    view.factoryPanel = panel.Node();
    view.factoryLevelLabel = AddWords(panel, HudText("machine_level").With(1));
    view.factoryFreePanel = AddWords(panel, HudText("machine_free"), Green.Shaded(1.25f)).Node();
    view.factoryBusyPanel = AddWords(panel, HudText("machine_busy"), Gold).Node();

    RectTransform& ready = AddGroup(panel);
    view.factoryReadyToCollectPanel = ready.Node();
    AddWords(ready, HudText("machine_ready"), Gold);
    auto& resource = ready.Node().Add<Resource::GUIResourceView>();
    // The icon and the amount start blank; the resource view has them, along with the config, to
    // fill in later.
    resource.icon = AddIcon(ready, {});
    resource.label = AddWords(ready);
    resource.config = &Configs::Get<ResourceViewConfig>();
    view.factoryResourceView = resource;
}

// Builds one command button for the template. It makes the card, a well with the icons and the
// label, but sets neither a command nor a key, as those differ from one use to the next.
void BuildCommand(SceneObject& root) {
    RectTransform& card = RectTransform::Of(root);
    card.SetSize(CommandSize);
    auto& view = MakeTapButton<GUICommandView>(card);
    view.shortcut = root.Add<KeyShortcut>();
    AddTapSound(root);

    PaintCard(card, Gold, 40);
    // The well ends at 14 + 98 = 112, and the label's inset of 124 leaves 12 between them.
    RectTransform& well = AddShape(card, At(Anchor::Left, {14, 4}, {98, 98}), Cream, 30).Rectangle();
    using enum CommandType;
    // One picture per command is made in advance, all in the same well and all off, so changing
    // the command means switching objects. A new `CommandType` needs a line here, or `view.icons`
    // has no entry for it.
    const std::pair<CommandType, Sprite> icons[] = {
        {OpenCells, Sprite::Named("hud/cells_open")},
        {CloseCells, Sprite::Named("hud/cells_close")},
        {OpenDoor, Sprite::Named("hud/door_open")},
        {CloseDoor, Sprite::Named("hud/door_close")},
        {Work, Sprite::Emoji("🛠")},
        {Build, Sprite::Emoji("🔨")},
        {ChangeWeapon, Sprite::Named("hud/swap")},
        {Disk, Sprite::Emoji("💿")},
        {Listen, Sprite::Emoji("👂")},
        {Talk, Sprite::Emoji("🗣")},
        {Give, Sprite::Emoji("🤲")},
        {Take, Sprite::Emoji("✋")},
        {StartRehabilitation, Sprite::Emoji("🎓")},
    };
    for (const auto& [type, icon] : icons) {
        view.icons[type] = &AddPicture(well, Sized(78, 78), icon).Node();
        view.icons[type]->SetActive(false);
    }
    view.label = AddText(card, Fill({124, 10, 20, 18}), {}, 42);
    view.keyLabel = AddKeyCap(card, "1");
    // Hung on the parent of the key's label, that is on the key cap, so the cap has to be made
    // first and the mouse goes wherever it goes.
    view.mouseHint = AddPicture(*view.keyLabel->Rectangle().Parent(), At(Anchor::Center, {-4, -50}, {46, 46}),
                                Sprite::Named("hud/mouse"))
                         .Node();
}

} // namespace

// The look area spans the whole screen, so the joystick is added after it, to lie on top in its
// corner. In the other order the look area would cover it.
MobilePlayerInputHandler& BuildTouchControls(RectTransform& screen) {
    auto& handler = screen.Node().Add<MobilePlayerInputHandler>();
    handler.lookArea = AddRect(screen, "Look Area").Node().Add<LookArea>();
    handler.lookArea->Node().Add<TapInputTracker>();
    handler.joystick = AddJoystick(screen);
    return handler;
}

GUIInteractionView& BuildAimView(RectTransform& screen) {
    auto& view = screen.Node().Add<GUIInteractionView>();
    view.rewardableColor = Gold;
    view.fightingColor = Color::Hex(0xFF6B6F);
    constexpr Vec2 titleSize{700, 64};
    // The position is that of the title's centre: 62 + 12 + 350 = 424. Its left edge is thus at
    // 74, a little to the right of the pill's rounded end.
    view.objectTitle = AddTitle(screen, At(Anchor::Center, {AimTextLeft + 12 + titleSize.x / 2, 0}, titleSize), {}, 46,
                                Color::White(), Anchor::Left);
    AddCrosshairs(view, AddRect(screen, "Crosshair", Sized(84, 84)));

    // The six panels from here on are all put in the same place and start hidden. Two shown at
    // once would lie over each other.
    RectTransform& prisoner = AddInfoPanel(screen, "Prisoner");
    view.prisonerDataPanel = prisoner.Node();
    AddIcon(prisoner, Sprite::Emoji("🕊"));
    view.rehabilitationSlider = AddBar(prisoner, Sized(190, 32), Purple.Shaded(1.25f));
    view.rehabilitationLabel = AddWords(prisoner);

    RectTransform& locker = AddInfoPanel(screen, "Locked");
    view.lockerPanel = locker.Node();
    AddIcon(locker, Sprite::Emoji("🔒"));
    AddWords(locker, HudText("not_built"));
    // Grouped apart from the "not built" words, so the required level can be left out when there
    // is none to name.
    RectTransform& required = AddGroup(locker);
    view.lockerRequiredLevelCaption = required.Node();
    AddWords(required, HudText("prison_level"), Gold);
    view.lockerRequiredLevelLabel = AddWords(required, {}, Gold);

    RectTransform& money = AddInfoPanel(screen, "Money");
    view.moneyPanel = money.Node();
    AddIcon(money, Sprite::Named("hud/ad"));
    view.moneyCountLabel = AddWords(money);
    AddIcon(money, Sprite::Named("hud/coin"));

    RectTransform& staff = AddInfoPanel(screen, "Staff");
    view.staffPanel = staff.Node();
    view.staffSubLabel = AddWords(staff);

    RectTransform& offer = AddInfoPanel(screen, "Offer");
    view.rewardableItemPanel = offer.Node();
    AddIcon(offer, Sprite::Named("hud/ad"));
    AddWords(offer, HudText("watch_to_unlock"));

    AddMachinePanel(view, screen);
    return view;
}

GUICommandPanel& BuildCommandPanel(RectTransform& screen) {
    auto& panel = screen.Node().Add<GUICommandPanel>();
    // Both are looked up and not added, so the caller must have put them on the screen's object
    // beforehand.
    panel.alphaAnimator = screen.Node().Get<GUIFadeAlphaAnimator>();
    panel.canvasGroup = screen.Node().Get<CanvasGroup>();
    panel.prefab = Template::Define("Command", BuildCommand);
    for (int slot = 0; slot < 3; ++slot) {
        // Slots are stacked upwards in steps of 128 + 18 = 146, at heights of 44, 190 and 336. The
        // first in the list is therefore the lowest.
        const Vec2 position{-296, 44 + slot * (CommandSize.y + 18)};
        panel.commandContainers.push_back(&AddRect(screen, "Slot", At(Anchor::BottomRight, position, CommandSize)));
    }
    return panel;
}

} // namespace Content::Ui
