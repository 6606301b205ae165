/// The game's popovers, but for the level-up and the rehabilitation screens.
#pragma once

class GUIController;
class RectTransform;

namespace Content {

/// Builds them under `root`, a screen canvas, and gives them to `gui`.
void BuildPopovers(GUIController& gui, RectTransform& root);

} // namespace Content
