/// What is laid over the display: the dialogue panel and the two tutorials. Each `root` fills the screen.
#pragma once

class GUIChiefTutorialView;
class GUIDialogueView;
class GUIHandTutorialView;
class MobilePlayerInputHandler;
class RectTransform;

namespace Content {

GUIDialogueView& BuildDialogueView(RectTransform& root);
/// The hand can point at the button that draws the weapon, and at the one that strikes.
GUIHandTutorialView& BuildHandTutorial(RectTransform& root, MobilePlayerInputHandler& controls,
                                       RectTransform& weaponButton, RectTransform& fightButton);
/// It is switched off until it has something to say.
GUIChiefTutorialView& BuildChiefTutorial(RectTransform& root);

} // namespace Content
