/*
 * Builds the nodes and components that screens are put together from, and hands back references
 * that the caller adjusts or wires up. A `Spot` describes a place, and `AddRect` is where it
 * becomes a rectangle; the other builders go through it and then add images, labels, layouts or
 * input parts. Children are drawn in the order they are added, so backgrounds have to be painted
 * before contents. Several builders read a rectangle's size to work out radii, fonts or margins,
 * so it must have been placed in a parent of known size first. Nothing is kept here between calls.
 */
#include "content/screens/kit/ScreenKit.h"

#include "content/sounds/Sounds.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/FadeAlphaAnimationConfig.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasParticles.h"
#include "platform/canvas/InputKindFilter.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/canvas/SafeArea.h"
#include "platform/input/PointerRelease.h"
#include "ui/GUIPopover.h"
#include "ui/animators/GUIButtonPressAnimator.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"
#include "ui/widgets/GUISpinner.h"

namespace Content::Ui {
namespace {

// Radii inside an outline are smaller by this much, which keeps the outline equally thick round
// the corners: a card of radius 30 has 25 inside.
constexpr float OutlineWidth = 5;

Label& AddLabel(RectTransform& parent, const Spot& spot, const LocalizedString& text, Color color,
                const TextStyle& style) {
    auto& label = AddRect(parent, "Label", spot).Node().Add<Label>();
    label.SetStyle(style);
    label.SetColor(color);
    label.SetText(text);
    return label;
}

Image& Paint(RectTransform& rectangle, Color color, float radius) {
    auto& image = rectangle.Node().Add<Image>();
    // Callers subtract the outline from their radius, which can leave nothing or less: 4 would
    // become -1. The floor of 1 keeps the sprite valid for such shapes.
    image.SetSprite(Sprite::RoundedRect(std::max(radius, 1.0f)));
    image.SetColor(color);
    return image;
}

/// Gives the fill.
RectTransform& PaintBar(RectTransform& track, Color color) {
    // Half the height gives round ends: a bar 30 high gets 15 outside and 10 in the groove. The
    // track must have its size by now, or the radius comes out wrong.
    const float radius = track.Size().y / 2;
    Paint(track, Ink, radius);
    RectTransform& groove =
        AddShape(track, Fill(Insets::All(OutlineWidth)), Color::Hex(0x3B4C70), radius - OutlineWidth).Rectangle();
    // The fill covers the whole groove at first. Both callers hand it to their `Slider`.
    Image& fill = AddShape(groove, Fill(), color, radius - OutlineWidth);
    fill.bottomTint = Color::White().Shaded(0.85f);
    return fill.Rectangle();
}

// Gives the short text for a cap: `Digit1` becomes "1", as "Digit" has five letters, `Escape`
// becomes "Esc", and `Enter` keeps its name.
std::string CapOf(Key key) {
    const std::string name = EnumName(key);
    return key == Key::Escape ? "Esc" : name.starts_with("Digit") ? name.substr(5) : name;
}

} // namespace

Spot At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, position, size};
}

Spot Sized(float width, float height) {
    return At(Anchor::Center, {}, {width, height});
}

Spot Fill(Insets insets) {
    // `AddRect` looks at `fills` first, so anchor, position and size play no part in such a spot.
    return {.fills = true, .insets = insets};
}

RectTransform& AddRect(RectTransform& parent, const std::string& name, const Spot& spot) {
    RectTransform& rectangle = parent.AddChild(name);
    // A spot names a point of the rectangle, but `Place` gets the position of its middle, so half
    // the size is added or taken off. A 96 by 96 rectangle at {-8, 10} from the top left has its
    // middle at {-8 + 48, 10 - 48}, or {40, -38}.
    if (spot.fills) {
        rectangle.Stretch(spot.insets);
    } else {
        // The pivot stays in the middle, so that whatever is scaled or turned does so on the spot.
        rectangle.Place(spot.anchor, spot.position + (Anchor::Center - spot.anchor) * spot.size, spot.size);
        rectangle.SetPivot(Anchor::Center);
    }
    return rectangle;
}

RectTransform& AddSafeArea(RectTransform& parent) {
    return AddRect(parent, "Safe Area").Node().Add<SafeArea>().Rectangle();
}

RectTransform& AddRow(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment) {
    auto& layout = AddRect(parent, "Row", spot).Node().Add<Layout>(LayoutKind::Row, spacing);
    layout.alignment = alignment;
    return layout.Rectangle();
}

RectTransform& AddColumn(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment) {
    auto& layout = AddRect(parent, "Column", spot).Node().Add<Layout>(LayoutKind::Column, spacing);
    layout.alignment = alignment;
    return layout.Rectangle();
}

Image& AddShape(RectTransform& parent, const Spot& spot, Color color, float radius) {
    return Paint(AddRect(parent, "Shape", spot), color, radius);
}

RectTransform& AddCard(RectTransform& parent, const Spot& spot, Color color, float radius) {
    RectTransform& card = AddRect(parent, "Card", spot);
    // The layers become the card's first children, so whatever the caller adds next is drawn over
    // them.
    PaintCard(card, color, radius);
    return card;
}

void PaintCard(RectTransform& rectangle, Color color, float radius) {
    constexpr float Lip = 9;
    const float inner = radius - OutlineWidth;
    // Three nested layers: the outline fills the rectangle, the darker lip lies inside it, and the
    // face leaves 9 units of the lip showing below.
    Image& outline = AddShape(rectangle, Fill(), Ink, radius);
    // The rectangle may arrange its children in a row or column. Without this the background would
    // be given a place among them.
    outline.Rectangle().ignoresLayout = true;
    Image& lip = AddShape(outline.Rectangle(), Fill(Insets::All(OutlineWidth)), color.Shaded(0.76f), inner);
    // The face is 9 units lower than the lip, so its radius is capped at half its own height. For
    // a round knob of 76 the inner radius is 33, but the face is 57 high and gets 28.5.
    AddShape(lip.Rectangle(), Fill({.bottom = Lip}), color, std::min(inner, lip.Rectangle().Size().y / 2 - Lip / 2));
}

Image& AddPicture(RectTransform& parent, const Spot& spot, const Sprite& sprite) {
    auto& image = AddRect(parent, "Picture", spot).Node().Add<Image>();
    // Keeps a picture whose sprite comes later from showing as a plain rectangle until then.
    image.drawsWithoutSprite = false;
    image.SetSprite(sprite);
    return image;
}

Image& AddRays(RectTransform& parent, const Spot& spot, Color color) {
    Image& rays = AddPicture(parent, spot, Sprite::Named("hud/rays"));
    rays.SetColor(color);
    auto& spinner = rays.Node().Add<GUISpinner>();
    spinner.rotationSpeed = 0.05f;
    spinner.rainbow = spinner.randomPeriod = false;
    return rays;
}

Label& AddText(RectTransform& parent, const Spot& spot, const LocalizedString& text, float size, Color color,
               Vec2 alignment) {
    return AddLabel(parent, spot, text, color, {.size = size, .alignment = alignment});
}

Label& AddTitle(RectTransform& parent, const Spot& spot, const LocalizedString& text, float size, Color color,
                Vec2 alignment) {
    // The outline grows with the letters up to 7 units, reached at size 63: size 38 gets about 4.2
    // and size 72 gets 7. The shadow has no such cap, and is 4.5 at size 72.
    return AddLabel(parent, spot, text, color,
                    {.size = size,
                     .alignment = alignment,
                     .outlineWidth = std::min(size / 9, 7.0f),
                     .outlineColor = Ink,
                     .shadowDrop = size / 16});
}

Label& AddKeyCap(RectTransform& parent, const std::string& name, Vec2 anchor) {
    // The width follows the number of letters: "1" gives a square of 46, "Esc" gives 78 and
    // "Enter" 110.
    const Vec2 size{30 + 16 * name.size(), 46};
    // The offset pushes the cap 10 units outwards from the chosen point: a top left cap goes 10
    // left and 10 up, a bottom one 10 down.
    RectTransform& cap = AddRect(parent, "Key", At(anchor, (anchor - Anchor::Center) * 20.0f, size));
    // The element may be a row or column, and the cap must not take a place in it.
    cap.ignoresLayout = true;
    Paint(cap, Ink, 13);
    AddShape(cap, Fill({3, 3, 3, 7}), Color::White(), 10);
    Label& label = AddText(cap, Fill({.bottom = 4}), LocalizedString::Literal(name), 28);
    cap.Node().Add<InputKindFilter>(InputKind::KeyboardAndMouse);
    return label;
}

KeyShortcut& AddShortcut(RectTransform& element, Key key, Vec2 anchor) {
    auto& shortcut = element.Node().Add<KeyShortcut>(std::vector{key});
    AddKeyCap(element, CapOf(key), anchor);
    return shortcut;
}

KeyShortcut& AddModalShortcut(RectTransform& element, Key key, Vec2 anchor) {
    KeyShortcut& shortcut = AddShortcut(element, key, anchor);
    shortcut.answersWhileModal = true;
    return shortcut;
}

Button& AddButton(RectTransform& parent, const Spot& spot, const LocalizedString& text, Color color,
                  const Sprite& icon) {
    RectTransform& card = AddCard(parent, spot, color);
    card.Node().SetName("Button");
    // From the card's real height, so the card has to be placed first. At 120 high the icon is
    // 74.4 and the text starts at 102.4, 6 units after the icon. The text is 48 there and stops
    // growing at 52, from a height of 130.
    const float iconSize = card.Size().y * 0.62f;
    // An empty sprite counts as false. The icon sits 4 above the middle because the lip shifts the
    // middle of the card's face up by about that much.
    if (icon)
        AddPicture(
            card,
            text.IsEmpty() ? At(Anchor::Center, {0, 4}, Vec2(iconSize)) : At(Anchor::Left, {22, 4}, Vec2(iconSize)),
            icon);
    if (!text.IsEmpty())
        AddTitle(card, Fill({icon ? iconSize + 28 : 18, 8, 18, 18}), text, std::min(card.Size().y * 0.4f, 52.0f));
    return MakeButton(card);
}

Button& MakeButton(RectTransform& rectangle) {
    auto& button = rectangle.Node().Add<Button>();
    rectangle.Node().Add<GUIButtonPressAnimator>();
    AddTapSound(rectangle.Node());
    return button;
}

Slider& AddBar(RectTransform& parent, const Spot& spot, Color color) {
    auto& bar = AddRect(parent, "Bar", spot).Node().Add<Slider>();
    bar.fill = PaintBar(bar.Rectangle(), color);
    bar.isDisplayOnly = true;
    return bar;
}

Slider& AddSlider(RectTransform& parent, const Spot& spot, Color color) {
    constexpr float TrackHeight = 40, Knob = 76;
    auto& slider = AddRect(parent, "Slider", spot).Node().Add<Slider>();
    // Centres the 40 unit track in the slider, which keeps its full height for touches: a spot 100
    // high leaves 30 above and below. A spot lower than the knob's 76 lets the knob stick out of
    // it.
    const float margin = (slider.Rectangle().Size().y - TrackHeight) / 2;
    RectTransform& track = AddRect(slider.Rectangle(), "Track", Fill(Insets::Sides(0, margin)));
    slider.fill = PaintBar(track, color);
    // The handle has no size, and the knob is centred on it, so it is the knob's middle that
    // stands at the handle's position.
    RectTransform& handle = AddRect(track, "Handle", Sized(0, 0));
    AddCard(handle, Sized(Knob, Knob), Color::White(), Knob / 2);
    slider.handle = handle;
    return slider;
}

GUIFadeAnimatorWithInputBlock& AddFade(RectTransform& rectangle, bool isVisible) {
    auto& fade = rectangle.Node().Add<GUIFadeAnimatorWithInputBlock>();
    fade.config = &Configs::Get<FadeAlphaAnimationConfig>();
    fade.canvasGroup = rectangle.Node().Add<CanvasGroup>();
    // Comes last, once the animator has the config and the canvas group that it works with.
    fade.SetVisible(isVisible, false);
    return fade;
}

GUIPunchAnimator& AddPunch(RectTransform& rectangle) {
    return rectangle.Node().Add<GUIPunchAnimator>();
}

GUIPlayerResourceAnimator& AddFlight(RectTransform& parent, const Sprite& icon) {
    // A point without size in the middle of the parent, kept out of the parent's layout.
    RectTransform& holder = AddRect(parent, "Flights", Sized(0, 0));
    holder.ignoresLayout = true;
    auto& animator = holder.Node().Add<GUIPlayerResourceAnimator>();
    // The builder can run after this call has returned, so it holds its own copy of the sprite and
    // not the reference. The name includes the icon's, which keeps the templates of different
    // icons apart.
    animator.playerResourceAnimator = Template::Define("Flight of " + icon.Name(), [icon](SceneObject& root) {
        auto& particles = root.Add<CanvasParticles>();
        particles.sprite = icon;
        root.Add<GUIPlayerResourceParticleAnimator>().particle = particles;
    });
    return animator;
}

GUIPlayerResourceItemView& AddRewardView(RectTransform& parent, const Spot& spot, const Sprite& icon, bool popsUp) {
    RectTransform& root = AddRect(parent, "Reward", spot);
    const float height = root.Size().y;
    // Everything scales with the height: at 84 the icon is 84, the gap 8.4 and the text 63.
    RectTransform& item = AddRow(root, Fill(), height * 0.1f);
    item.Node().SetName("Item");

    auto& view = root.Node().Add<GUIPlayerResourceItemView>();
    view.resourceContainer = AddPicture(item, Sized(height, height), icon).Rectangle();
    view.valueText = AddTitle(item, Sized(height, height), {}, height * 0.75f);
    view.valueText->SetFit(TextFit::Width);
    // The transparency is put on the inner item while the animators go on the root. Without
    // `popsUp` the item is visible at once and `view.animator` is not set here.
    if (popsUp) {
        item.Node().Add<CanvasGroup>().SetAlpha(0);
        view.animator = root.Node().Add<GUIResourceItemViewAnimator>();
        view.animator->animator = root.Node().Add<Animator>("RewardItem");
    }
    return view;
}

RectTransform& MakePopover(UI::GUIPopover& popover, Vec2 size, float backdropAlpha) {
    SceneObject& root = popover.Node();
    RectTransform& panel = MakeModal(RectTransform::Of(root), size, backdropAlpha);
    // `MakeModal` has just added this canvas, so it must run before the lookup.
    popover.popoverCanvas = root.Get<Canvas>();
    popover.controls = root.Add<CanvasGroup>();
    popover.animator = root.Add<Animator>("Popover");
    return panel;
}

RectTransform& MakeModal(RectTransform& screen, Vec2 size, float backdropAlpha) {
    SceneObject& root = screen.Node();
    // Switched off before anything is added, so the screen starts closed.
    root.SetActive(false);
    screen.Stretch();
    auto& canvas = root.Add<Canvas>();
    // Gives the screen its own place in the sorting, at 30, above the HUD's 10 and below the
    // level-up's 40, wherever it stands among its siblings.
    canvas.overrideSorting = true;
    canvas.sortingOrder = Order::Popover;
    root.Add<PointerRelease>();

    // On the screen itself and not in the safe area, so that it also covers the strip beside a
    // notch. It is added before the panel and therefore lies behind it.
    RectTransform& backdrop = AddRect(screen, "Backdrop");
    backdrop.blocksTouches = true;
    // This image has no sprite and is drawn as plain colour, which is why it is not made with
    // `AddPicture`.
    backdrop.Node().Add<Image>().SetColor(Ink.WithAlpha(backdropAlpha));
    // Lowered by 15 to make room for the ribbon, which rises 55 above the panel. On a screen 1080
    // high, a panel of 920 leaves 40 above the ribbon and 65 below the panel.
    return AddRect(AddSafeArea(screen), "Panel", At(Anchor::Center, {0, -15}, size));
}

Label& AddWindow(RectTransform& panel, const LocalizedString& title, Color ribbon) {
    PaintCard(panel, Cream, 48);
    // Leaves at least 130 free on both sides, as the close button reaches 84 into the panel. A
    // panel 800 wide gets a ribbon of 540, and from 900 on it stays at 640. The panel has to be
    // wider than 260.
    RectTransform& banner =
        AddCard(panel, At(Anchor::Top, {0, 55}, {std::min(panel.Size().x - 260, 640.0f), 120}), ribbon, 36);
    return AddTitle(banner, Fill({24, 8, 24, 18}), title, 60);
}

Button& AddCloseButton(RectTransform& panel) {
    RectTransform& card = AddCard(panel, At(Anchor::TopRight, {36, 48}, {120, 120}), Red, 36);
    card.Node().SetName("Close");
    AddPicture(card, At(Anchor::Center, {0, 4}, {66, 66}), Sprite::Named("hud/cross"));
    AddShortcut(card, Key::Escape, Anchor::Bottom);
    return MakeButton(card);
}

Button& AddCloseButton(RectTransform& panel, UI::GUIPopover& popover) {
    Button& button = AddCloseButton(panel);
    // The handler keeps a pointer to the popover, which must therefore live as long as the button
    // can be clicked.
    button.OnClick += {&popover, &UI::GUIPopover::OnHide};
    return button;
}

} // namespace Content::Ui
