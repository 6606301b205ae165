/*
 * Connects the game's parts to the tool behind the debug options. AddDebugOptions copies
 * references out of the filled-in GameInitializeController, collects the canvases of the interface
 * and defines the template that shows taps. It creates none of those parts itself, so it has to
 * run after them.
 */
#include "content/scenes/DebugOptions.h"

#include "content/screens/kit/ScreenKit.h"
#include "devtools/options/DebugOptionsTool.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/SafeArea.h"
#include "platform/debug/DebugPanel.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/AdScreen.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/widgets/GUITapVisualizer.h"
#include "world/startup/GameInitializeController.h"

namespace Content {
namespace {

void BuildTapEffect(SceneObject& root) {
    auto& effect = root.Add<GUITapEffect>();
    effect.canvasGroup = root.Add<CanvasGroup>();
    // A corner radius of 55 on a square of 110 makes a full disc; the ring goes on top of it.
    Ui::AddShape(effect.Rectangle(), Ui::Sized(110, 110), Color::White().WithAlpha(0.55f), 55);
    Ui::AddPicture(effect.Rectangle(), Ui::Sized(110, 110), Sprite::Ring(0.14f)).SetColor(Ui::Gold);
}

void BuildTapVisualizer(SceneObject& root) {
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = Ui::Order::Taps;
    auto& visualizer = root.Add<GUITapVisualizer>();
    visualizer.canvas = canvas;
    visualizer.tapEffectPrefab = Template::Define("Tap Effect", BuildTapEffect);
}

std::vector<Ref<Canvas>> GameCanvases() {
    std::vector<Ref<Canvas>> canvases;
    // Inactive nodes are searched too, so a screen that starts closed is found. The list is made
    // once: a canvas created later, such as the tap visualizer's, is not in it.
    for (Canvas* canvas : Scene::FindAll<Canvas>(Search::IncludeInactive)) {
        const SceneObject& object = canvas->Node();
        const bool isThePlatforms = object.FindInParents<DebugPanel>() || object.FindInParents<Sdk::AdScreen>();
        // Nested canvases are left out, as they belong to a root that is listed.
        if (canvas->IsRoot() && canvas->IsEnabled() && canvas->Space() == CanvasSpace::Screen && !isThePlatforms)
            canvases.emplace_back(canvas);
    }
    return canvases;
}

} // namespace

void AddDebugOptions(GameInitializeController& game) {
    auto& tool = SceneObject::Create("Debug Options").Add<Utils::DebugOptionsTool>();
    tool.gameInitializeController = game;
    tool.dataProvider = game.dataProvider;
    tool.guiController = game.guiController;
    tool.statueController = game.statueController;
    tool.armoryController = game.armoryController;
    tool.incomeObjectsController = game.incomeObjectsController;
    tool.pool = game.pool;
    tool.guiCanvases = GameCanvases();
    // Found by climbing from the frame counter to the safe area around it, so the counter has to
    // stay inside that area.
    tool.mainHUDSafeArea = game.guiController->HUDView().FPSCounter().Node().FindInParents<SafeArea>();
    tool.tapVisualizerTemplate = Template::Define("Tap Visualizer", BuildTapVisualizer);
}

} // namespace Content
