/// Puts the game's own entries into the debug options panel, if there is one.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

class ArmoryController;
class Canvas;
class DataProvider;
class GUIController;
class GUITapVisualizer;
class GameInitializeController;
class GameObjectPool;
class IncomeObjectsController;
class SafeArea;
class StatueController;

namespace Utils {

/// What the entries act on, all of it in the game scene.
struct DebugOptionsTargets {
    Required<DataProvider> dataProvider{"dataProvider"};
    std::vector<Ref<Canvas>> guiCanvases;
    Required<GUIController> guiController{"guiController"};
    Required<StatueController> statueController{"statueController"};
    Required<ArmoryController> armoryController{"armoryController"};
    Required<IncomeObjectsController> incomeObjectsController{"incomeObjectsController"};
    /// A `GUITapVisualizer`.
    Template tapVisualizerTemplate;
    Required<GameObjectPool> pool{"pool"};
    Required<GameInitializeController> gameInitializeController{"gameInitializeController"};
    Required<SafeArea> mainHUDSafeArea{"mainHUDSafeArea"};
};

/// The first one is kept across scene loads. A later one hands it the new scene's targets and goes.
class DebugOptionsTool final : public Component, public DebugOptionsTargets {
private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Adopt(const DebugOptionsTargets& targets);

    void TriggerCrash();
    void SetGuiVisible(bool isVisible);
    void SetFpsCounterVisible(bool isVisible);
    void GetAllRewardable();
    void EnableTapVisualizer();
    void DisableTapVisualizer();
    void PrintSafeArea();

    static inline Ref<DebugOptionsTool> _instance;
    Ref<GUITapVisualizer> _tapVisualizer;
    std::vector<Ref<Canvas>> _canvasList;
};

} // namespace Utils
