/*
 * Assembles the interface around one GUIController and returns the parts that other code has to be
 * given. The HUD comes first, because its view supplies the input handler, the buttons the hand
 * tutorial points at and the tap trackers. The remaining views are built under the interface
 * canvas or on canvases of their own, and the controller receives a reference to each one it uses.
 */
#include "content/screens/Interface.h"

#include "content/screens/Overlays.h"
#include "content/screens/Popovers.h"
#include "content/screens/RehabilitationScreens.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/kit/ScreenKit.h"
#include "foundation/components/TapInputTracker.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/PrisonerViewSpritesConfig.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "player/dialogues/GUIDialogueView.h"
#include "ui/GUIController.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "ui/tutorial/GUIChiefTutorialView.h"
#include "ui/tutorial/GUIHandTutorialView.h"
#include "ui/widgets/GUITapVisualizer.h"
#include "ui/widgets/GUITooltipView.h"

namespace Content {
namespace {

using namespace Ui;

// Sets up the layers from which a prisoner's portrait is put together.
PrisonerSpriteProvider& BuildPortraitStudio() {
    // On a canvas in the world, which no screen scales, and which is never drawn.
    auto& canvas = SceneObject::Create("Portraits").Add<Canvas>(CanvasSpace::World);
    canvas.SetEnabled(false);
    auto& provider = canvas.Node().Add<PrisonerSpriteProvider>();
    provider.config = &Configs::Get<PrisonerViewSpritesConfig>();
    // Walks over the addresses of the provider's own fields, so each picture is stored as it is
    // added. All have the same 256 by 256 rectangle, which keeps the layers aligned.
    for (auto* layer :
         {&provider.headImage, &provider.browsImage, &provider.hairImage, &provider.noseImage, &provider.resultImage}) {
        *layer = AddPicture(canvas.Rectangle(), Sized(256, 256));
    }
    return provider;
}

// Defines two templates, the inner one first, because the visualizer stores it as its effect.
// Nothing is created here: the pictures come into being when a template is built.
Template DefineTapVisualizer() {
    const Template effectPrefab = Template::Define("Tap Effect", [](SceneObject& root) {
        auto& effect = root.Add<GUITapEffect>();
        effect.canvasGroup = root.Add<CanvasGroup>();
        AddPicture(effect.Rectangle(), Fill(), Sprite::Circle()).SetAlpha(0.45f);
        AddPicture(effect.Rectangle(), Fill(), Sprite::Ring(0.14f));
    });
    // Captures the effect by value, since this function has returned by the time the builder runs.
    return Template::Define("Tap Visualizer", [effectPrefab](SceneObject& root) {
        auto& visualizer = root.Add<GUITapVisualizer>();
        visualizer.canvas = root.Add<Canvas>();
        visualizer.canvas->sortingOrder = Order::Taps;
        visualizer.tapEffectPrefab = effectPrefab;
    });
}

// The panel has a canvas of its own at Order::Fade, apart from the interface. It blocks touches
// itself, and the fade also gets the input handler so that it can act on the player's controls.
GUIFadeAnimatorWithInputBlock& BuildFadePanel(MobilePlayerInputHandler& inputHandler) {
    RectTransform& panel = AddRect(Canvas::Create("Fade", Order::Fade).Rectangle(), "Fade Panel");
    panel.blocksTouches = true;
    panel.Node().Add<Image>().SetColor(Ink);
    auto& fade = AddFade(panel, false);
    fade.inputHandler = inputHandler;
    return fade;
}

} // namespace

InterfaceParts BuildInterface(DataProvider& dataProvider, PlayerInputTuner& inputTuner) {
    const HudParts hud = BuildHud(dataProvider);
    // The tuner, the hand tutorial, the fade and the returned parts all share this one handler,
    // which belongs to the HUD view.
    MobilePlayerInputHandler& inputHandler = hud.view->MobilePlayerInputHandler();
    inputTuner.mobileInputHandler = inputHandler;

    RectTransform& root = Canvas::Create("Interface", Order::Overlay).Rectangle();
    auto& gui = root.Node().Add<GUIController>();
    gui.hudView = hud.view;
    gui.buildingButtonTooltipView = hud.tooltip;
    gui.offscreenCanvas = hud.markersCanvas;
    gui.inputTuner = inputTuner;
    // Goes on the HUD's tutorial layer rather than under `root`, next to the two buttons whose
    // rectangles it is given.
    gui.handTutorial = BuildHandTutorial(*hud.tutorialLayer, inputHandler, hud.view->FightButton().Rectangle(),
                                         hud.view->ActionButton().Rectangle());
    gui.dialogueView = BuildDialogueView(root);
    gui.chiefTutorialView = BuildChiefTutorial(root);
    // These two receive the controller itself and fill in its fields, while the builders around
    // them return a view to be assigned.
    BuildPopovers(gui, root);
    BuildRehabilitationScreens(gui, root);
    gui.levelUpPopover = BuildLevelUpPopover(root);
    gui.fadePanel = BuildFadePanel(inputHandler);

    // The values are matched by position, so their order has to follow the fields of
    // InterfaceParts. The search for trackers covers the HUD view's children alone and finds what
    // exists at this moment.
    return {&gui, &BuildPortraitStudio(), &inputHandler, hud.view->Node().FindAllInChildren<TapInputTracker>(),
            DefineTapVisualizer()};
}

} // namespace Content
