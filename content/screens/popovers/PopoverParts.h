/// What the files that lay out the popovers share.
#pragma once

#include "content/screens/kit/ScreenKit.h"
#include "platform/input/Key.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/text/LocalizedString.h"

class Button;
class GUIController;
class Image;
class Label;
class RectTransform;
class Sprite;

namespace Content::Popovers {

LocalizedString Text(const char* entry);

template <class Popover>
struct Window {
    Popover& popover;
    RectTransform& panel;
    Label& title;
};

template <class Popover>
Window<Popover> AddPopover(RectTransform& root, const char* analyticsId, Vec2 size, const char* title, Color ribbon) {
    auto& popover = Ui::AddRect(root, analyticsId).Node().template Add<Popover>();
    popover.analyticsId = analyticsId;
    RectTransform& panel = Ui::MakePopover(popover, size);
    return {popover, panel, Ui::AddWindow(panel, Text(title), ribbon)};
}

/// A coin and an amount, side by side. Gives the amount's label, whose parent holds both.
Label& AddPrice(RectTransform& parent, const Ui::Spot& spot, float textSize);
/// A picture on turning rays.
Image& AddPrize(RectTransform& panel, Vec2 fromTop, float size, const Sprite& sprite = {});
/// The left one (-1), the right one (1) or the only one (0) at the foot of a window.
Button& AddAnswer(RectTransform& panel, int side, const char* text, Color color, Key key, const Sprite& icon = {});

void BuildDaySummary(GUIController& gui, RectTransform& root);
void BuildConstructionScreens(GUIController& gui, RectTransform& root);
void BuildAdmission(GUIController& gui, RectTransform& root);
void BuildSettings(GUIController& gui, RectTransform& root);
void BuildOffers(GUIController& gui, RectTransform& root);

} // namespace Content::Popovers
