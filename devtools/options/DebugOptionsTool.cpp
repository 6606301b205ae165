/*
 * Registers a set of named actions with the debug panel and carries them out on objects of the
 * current scene. The actions are bound to the one surviving tool and read its targets when they
 * run, so a scene change needs only new targets, not new entries. `_canvasList` starts as a copy
 * of `guiCanvases` and also holds the tap visualizer's canvas while there is one, which lets a
 * single pair of entries show or hide them all.
 */
#include "devtools/options/DebugOptionsTool.h"

#include "foundation/data/DataProvider.h"
#include "foundation/data/GameDataController.h"
#include "foundation/patterns/GameObjectPool.h"
#include "platform/application/Application.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/SafeArea.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/debug/DebugPanel.h"
#include "platform/sdk/Sdk.h"
#include "ui/GUIController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/widgets/GUITapVisualizer.h"
#include "world/armory/ArmoryController.h"
#include "world/rewards/IncomeObjectsController.h"
#include "world/rewards/StatueController.h"
#include "world/startup/GameInitializeController.h"

namespace Utils {
namespace {

// Two decimals each, so a width of 1080 reads "width:1080.00".
std::string Describe(const Rect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

} // namespace

// A later tool must hand over its targets before it is destroyed, because `Adopt` copies them out
// of it. It returns without touching `_instance`, which the panel's entries depend on.
void DebugOptionsTool::WhenCreated() {
    if (_instance) {
        _instance->Adopt(*this);
        SetEnabled(false);
        Node().Destroy();
        return;
    }
    _instance = this;
    Node().KeepAcrossLoads();
}

// Only the `DebugOptionsTargets` part is assigned, so the tool's own identity and its entries stay
// as they are. The canvas list is rebuilt from the new scene, and the visualizer is forgotten so
// that it can be enabled afresh.
void DebugOptionsTool::Adopt(const DebugOptionsTargets& targets) {
    DebugOptionsTargets::operator=(targets);
    _canvasList = guiCanvases;
    _tapVisualizer = nullptr;
}

void DebugOptionsTool::WhenStarted() {
    DebugPanel* panel = DebugPanel::Instance();
    if (!panel) return;
    _canvasList = guiCanvases;

    // `action` is `auto` because member functions and lambdas are both passed. Each is bound to
    // `this`, which must therefore outlive the panel's entry.
    const auto add = [&](const char* name, const char* category, auto action) {
        panel->AddOption({category, name, {this, action}});
    };
    add("Crash Trigger", "Crashlytics", &DebugOptionsTool::TriggerCrash);
    add("Set Low Money", "Money", [this] { dataProvider->SetMoney(Random::Range(0, 40)); });
    add("Add 500-1000 money", "Money", [this] { dataProvider->IncreaseMoney(Random::Range(500, 1000)); });
    // "Show" and "Hide" are used twice, and only the category tells the pairs apart.
    add("Show", "GUI", [this] { SetGuiVisible(true); });
    add("Hide", "GUI", [this] { SetGuiVisible(false); });
    add("Show", "FPS Counter", [this] { SetFpsCounterVisible(true); });
    add("Hide", "FPS Counter", [this] { SetFpsCounterVisible(false); });
    add("Clear All Data", "Data", &GameDataController::ClearAllDataForFirstRun);
    add("Get All Rewardable", "Data", &DebugOptionsTool::GetAllRewardable);
    add("Enable", "Tap Visualizer", &DebugOptionsTool::EnableTapVisualizer);
    add("Disable", "Tap Visualizer", &DebugOptionsTool::DisableTapVisualizer);
    add("Add Ticket", "Tickets", [this] { gameInitializeController->AddRehabTicket(); });
    add("Print HUD Safe Area Params", "Logs", &DebugOptionsTool::PrintSafeArea);
}

// Tries both routes: the first exception is only reported, while the second really leaves this
// method, so nothing may be added after it.
void DebugOptionsTool::TriggerCrash() {
    Log::Information("Testing Firebase Crashlytics...");
    Sdk::CrashReporter().Log("A test crash was triggered from the debug options panel");
    Sdk::CrashReporter().LogException(std::logic_error("test crash please ignore"));
    throw std::runtime_error("test exception");
}

void DebugOptionsTool::SetGuiVisible(bool isVisible) {
    // Canvases can be destroyed while they are listed, so the dead references go before the loop
    // calls through them.
    RemoveGone(_canvasList);
    for (Canvas* canvas : _canvasList) canvas->SetEnabled(isVisible);
}

void DebugOptionsTool::SetFpsCounterVisible(bool isVisible) {
    guiController->HUDView().FPSCounter().Node().SetActive(isVisible);
}

void DebugOptionsTool::GetAllRewardable() {
    incomeObjectsController->SetAllIncomeObjectsAsBuilt();
    dataProvider->SetStatuesPurchased(statueController->GetStatueNames());
    armoryController->UnlockAllWeapons();
}

void DebugOptionsTool::EnableTapVisualizer() {
    // A second visualizer would overwrite the reference to the first, which could then no longer
    // be disabled.
    if (_tapVisualizer) return;
    _tapVisualizer = tapVisualizerTemplate.Instantiate<GUITapVisualizer>();
    _tapVisualizer->Init(*pool);
    _canvasList.emplace_back(_tapVisualizer->Canvas());
}

// The order matters: effects and canvas are reached through the visualizer, so both are dealt with
// before its object is destroyed. Clearing the reference lets the next enabling create a new one.
void DebugOptionsTool::DisableTapVisualizer() {
    if (!_tapVisualizer) return;
    _tapVisualizer->RemoveEffects();
    RemoveFirst(_canvasList, &_tapVisualizer->Canvas());
    _tapVisualizer->Node().Destroy();
    _tapVisualizer = nullptr;
}

void DebugOptionsTool::PrintSafeArea() {
    Log::Information("[SAFE AREA] Component SA: {0}, Engine SA: {1}",
                     Describe(mainHUDSafeArea->Rectangle().ScreenRect()), Describe(Screen::SafeArea()));
}

} // namespace Utils
