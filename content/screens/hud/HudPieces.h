/// The parts of the display. Each is built on a rectangle that it may fill, and that fades or slides with it.
#pragma once

#include "content/screens/kit/ScreenKit.h"
#include "content/sounds/Sounds.h"
#include "ui/animators/GUIFadeMaskMoveAnimator.h"
#include "ui/hud/GUITapButton.h"

class Canvas;
class DataProvider;
class GUICombatView;
class GUICommandPanel;
class GUIFoodPanel;
class GUIInteractionView;
class GUILevelPanel;
class GUIMoneyPanel;
class GUITaskPanel;
class MobilePlayerInputHandler;

namespace Content::Ui {

/// Between the display and the edge of the safe area.
constexpr float Margin = 24;

MobilePlayerInputHandler& BuildTouchControls(RectTransform& screen);
GUIInteractionView& BuildAimView(RectTransform& screen);
GUICommandPanel& BuildCommandPanel(RectTransform& screen);
GUITaskPanel& BuildTaskCard(RectTransform& screen);
GUIFoodPanel& BuildFoodPanel(RectTransform& screen);
GUIMoneyPanel& BuildMoneyCounter(RectTransform& screen);
GUILevelPanel& BuildLevelBadge(RectTransform& screen, DataProvider& dataProvider);
GUICombatView& BuildHealthBar(RectTransform& screen);
/// On a canvas of their own.
Canvas& BuildMarkers();

inline LocalizedString HudText(const std::string& entry) {
    return {"Hud", entry};
}

/// A mask at `spot`, with an empty `content` of its size that slides up out of it.
GUIFadeMaskMoveAnimator& AddDrawer(RectTransform& parent, const Spot& spot);

/// Makes `rectangle` a button of that kind, which shrinks as a whole.
template <class TapButton>
TapButton& MakeTapButton(RectTransform& rectangle) {
    auto& button = rectangle.Node().Add<TapButton>();
    button.animator = rectangle.Node().Add<GUITapButtonAnimator>();
    button.animator->targetTransform = rectangle.Node();
    return button;
}

} // namespace Content::Ui
