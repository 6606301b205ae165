/// The overlay of the mini-games, their progress bar and the screen on which the points are handed out.
#pragma once

class GUIController;
class RectTransform;

namespace Content {

/// Fills those three fields of `gui`. `root` is the rectangle of a screen canvas.
void BuildRehabilitationScreens(GUIController& gui, RectTransform& root);

} // namespace Content
