/// A fixture with the game's real interface, saved data and a camera, but no prison.
#pragma once

#include "content/screens/Interface.h"
#include "foundation/config/Configs.h"
#include "foundation/data/DataProvider.h"
#include "foundation/patterns/GameObjectPool.h"
#include "platform/application/Application.h"
#include "platform/canvas/Pointers.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "tests/support/EngineTest.h"
#include "ui/GUIController.h"
#include "ui/hud/GUICombatView.h"
#include "ui/hud/GUICommandPanel.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIHUDViewAnimator.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/level/LevelController.h"
#include "ui/notifications/GUINotificationPanel.h"
#include "ui/notifications/GUINotificationView.h"
#include "ui/notifications/GUITaskCompletedPanel.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/taskcard/GUITaskPanel.h"

// The constructor does all the setup, so a test body starts with an initialised interface at 1920
// by 1080 that has already run its first frames.
class DisplayTest : public EngineTest {
protected:
    DisplayTest() {
        Screen::SetSize(1920, 1080);
        data.prisonData = &Configs::Get<PrisonData>();
        data.playerLevelConfig = &Configs::Get<PlayerLevelConfig>();
        data.Init();
        // The configs are assigned and data is initialised before this, because the interface is
        // built from data.
        Scene::Build([this] { parts = Content::BuildInterface(data, Spawn<PlayerInputTuner>()); });

        Hud().ViewAnimator().Init();
        Hud().MoneyPanel().Init(data, pool);
        Hud().LevelPanel().Init(levelController, pool);
        // The money and level panels are handed to this panel and to the completed-task panel, so
        // both are initialised first.
        Hud().TaskPanel().Init(Hud().MoneyPanel(), Hud().LevelPanel(), data);
        Hud().NotificationView().TaskCompletedPanel().Init(Hud().MoneyPanel(), Hud().LevelPanel(), data);
        Hud().NotificationPanel().Init(pool);
        Hud().CommandPanel().Init(pool);
        Hud().CombatView().Init();
        RunFrames();
    }

    GUIHUDView& Hud() const { return parts.gui->HUDView(); }

    /// With a finger. False when none could reach it.
    bool Tap(const Component& element) {
        const std::optional<Vec2> point = Pointers::PressPoint(element.Node());
        if (!point) return false;
        // Press and release are both injected before any frame runs, and two frames then pass so
        // that a caller can check the effect at once. True means that the finger was placed, not
        // that the element reacted.
        Input::Inject::FingerDown(1, *point);
        Input::Inject::FingerUp(1, *point);
        RunFrames(2);
        return true;
    }

    // Members are initialised in this order before the constructor body, so data, pool and
    // levelController exist by the time the panels receive them. Hud() is usable only after parts
    // has been assigned there.
    Camera& camera = Spawn<Camera>();
    DataProvider& data = Spawn<DataProvider>();
    GameObjectPool& pool = Spawn<GameObjectPool>();
    LevelController levelController;
    Content::InterfaceParts parts;
};
