/// The pieces that every screen is made of. Lengths are canvas units: the screen is at least 1920 by 1080 of them.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/Slider.h"
#include "platform/input/Key.h"

class CanvasGroup;
class KeyShortcut;
class GUIFadeAnimatorWithInputBlock;
class GUIPlayerResourceAnimator;
class GUIPlayerResourceItemView;
class GUIPunchAnimator;

namespace UI {
class GUIPopover;
}

namespace Content::Ui {

constexpr Color Ink = Color::Hex(0x1B2A47);
constexpr Color SoftInk = Color::Hex(0x5B6675);
constexpr Color Cream = Color::Hex(0xFFF9EC);
/// For wells and rows on cream.
constexpr Color Sand = Color::Hex(0xEADFC6);
constexpr Color Navy = Color::Hex(0x27406B);
constexpr Color Teal = Color::Hex(0x3E9E99);
constexpr Color Green = Color::Hex(0x4CC26B);
constexpr Color Gold = Color::Hex(0xFFC93C);
constexpr Color Orange = Color::Hex(0xF28C28);
constexpr Color Red = Color::Hex(0xE5484D);
constexpr Color Blue = Color::Hex(0x4A90D9);
constexpr Color Purple = Color::Hex(0x8A5FC7);
constexpr Color Grey = Color::Hex(0x9AA8BA);

/// The sorting orders of the canvases.
namespace Order {
constexpr int Markers = 0, Hud = 10, Arrows = 15, Overlay = 20, Popover = 30, LevelUp = 40, Money = 50, Fade = 60,
              Taps = 90;
}

/// Where a rectangle goes in its parent: see `At` and `Fill`.
struct Spot {
    Vec2 anchor{0.5f};
    Vec2 position{0};
    Vec2 size{0};
    bool fills = false;
    Insets insets;
};

/// That point of the rectangle, at `position` from the same point of its parent; y is up.
Spot At(Vec2 anchor, Vec2 position, Vec2 size);
/// In the middle of its parent, or wherever a row or a column puts it.
Spot Sized(float width, float height);
Spot Fill(Insets insets = {});

RectTransform& AddRect(RectTransform& parent, const std::string& name, const Spot& spot = Fill());
/// The part of a screen-filling parent that no notch covers.
RectTransform& AddSafeArea(RectTransform& parent);
/// Set their active children side by side or one below another, around their middle.
RectTransform& AddRow(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment = Anchor::Center);
RectTransform& AddColumn(RectTransform& parent, const Spot& spot, float spacing, Vec2 alignment = Anchor::Center);

/// A flat rounded rectangle. A radius of half its height makes a pill or a circle.
Image& AddShape(RectTransform& parent, const Spot& spot, Color color, float radius = 24);
/// An outlined, raised shape that things are put on.
RectTransform& AddCard(RectTransform& parent, const Spot& spot, Color color = Cream, float radius = 30);
/// Draws a card's layers on `rectangle`, which has no children yet.
void PaintCard(RectTransform& rectangle, Color color, float radius);
/// Shows nothing until it has a sprite.
Image& AddPicture(RectTransform& parent, const Spot& spot, const Sprite& sprite = {});
/// Slowly turning rays, to stand behind a prize.
Image& AddRays(RectTransform& parent, const Spot& spot, Color color = Gold);

/// Plain, for light surfaces.
Label& AddText(RectTransform& parent, const Spot& spot, const LocalizedString& text, float size, Color color = Ink,
               Vec2 alignment = Anchor::Center);
/// Outlined, for coloured surfaces and for the world behind.
Label& AddTitle(RectTransform& parent, const Spot& spot, const LocalizedString& text, float size,
                Color color = Color::White(), Vec2 alignment = Anchor::Center);
/// A key's name, shown only with keyboard and mouse, on that point of the parent's edge.
Label& AddKeyCap(RectTransform& parent, const std::string& name, Vec2 anchor = Anchor::TopLeft);
/// Lets the key press what is on `element`, and shows its cap.
KeyShortcut& AddShortcut(RectTransform& element, Key key, Vec2 anchor = Anchor::TopLeft);
/// The same on a screen that holds the input modal, where other keys read as released.
KeyShortcut& AddModalShortcut(RectTransform& element, Key key, Vec2 anchor = Anchor::TopLeft);

/// It shrinks and clicks when pressed. Text or icon may be empty. Make it 120 high or more.
Button& AddButton(RectTransform& parent, const Spot& spot, const LocalizedString& text, Color color = Green,
                  const Sprite& icon = {});
/// Makes any rectangle such a button.
Button& MakeButton(RectTransform& rectangle);
/// A progress bar, from 0 to 1 and empty.
Slider& AddBar(RectTransform& parent, const Spot& spot, Color color = Green);
/// A bar with a knob to drag. The whole of `spot` takes touches.
Slider& AddSlider(RectTransform& parent, const Spot& spot, Color color = Teal);

/// Fades `rectangle` with all that is on it, which takes no touches while it is hidden.
GUIFadeAnimatorWithInputBlock& AddFade(RectTransform& rectangle, bool isVisible = true);
/// Bounces the rectangle about its middle.
GUIPunchAnimator& AddPunch(RectTransform& rectangle);
/// Flies that picture. The icons are drawn at this place in the parent's order, so add it last.
GUIPlayerResourceAnimator& AddFlight(RectTransform& parent, const Sprite& icon);
/// An icon beside an amount. One that pops up is unseen but for its "Reward" clip.
GUIPlayerResourceItemView& AddRewardView(RectTransform& parent, const Spot& spot, const Sprite& icon,
                                         bool popsUp = false);

/// Makes the object of `popover`, a child of a screen canvas, a closed popover with a backdrop that stops touches.
/// Gives the empty rectangle of that size, in the middle, that its clips move.
RectTransform& MakePopover(UI::GUIPopover& popover, Vec2 size, float backdropAlpha = 0.6f);
/// The same for a screen that is only switched on and off.
RectTransform& MakeModal(RectTransform& screen, Vec2 size, float backdropAlpha = 0.6f);
/// The usual look for that rectangle: a cream card with a ribbon over its top edge, which takes the top 70 units.
/// At most 1800 by 920. Gives the ribbon's label.
Label& AddWindow(RectTransform& panel, const LocalizedString& title, Color ribbon = Teal);
/// On the top right corner, with Escape.
Button& AddCloseButton(RectTransform& panel);
/// One that hides the popover.
Button& AddCloseButton(RectTransform& panel, UI::GUIPopover& popover);

} // namespace Content::Ui
