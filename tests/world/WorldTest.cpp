/*
 * Supplies the short cuts that the world's tests share: a game with levels already built, buying
 * through the real interface, using objects, watching advertisements and moving the player. They
 * act through the same commands and buttons as a player would, except for StartGameAtLevel and
 * PutPlayerAt, which set the state directly. Several of them use fatal assertions, which end only
 * the helper itself.
 */
#include "tests/world/WorldTest.h"

#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/data/DataProvider.h"
#include "platform/canvas/Button.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/AdScreen.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "world/construction/BuildPin.h"
#include "world/construction/BuildingsController.h"

void WorldTest::StartGameAtLevel(int levels) {
    StartGame();
    DataProvider& data = *Game().dataProvider;
    for (int level = 0; level < levels; ++level) {
        // The current level is asked for in each round, so once all of one level's buildings
        // stand, the next round gets those of the following level.
        for (const BuildingConfig* building : data.GetCurrentPrisonLevelData().buildings) {
            data.IncreaseMoney(building->price);
            data.Build(*building);
        }
    }
    // The buildings so far were only entered in the data. Loading the save puts them into the
    // scene.
    RestartGame();
}

BuildPin& WorldTest::PinOf(const std::string& buildingId) {
    for (BuildPin* pin : Game().buildingsController->Pins()) {
        if (pin->BuildingConfig()->id == buildingId) return *pin;
    }
    throw std::out_of_range("There is no pin for " + buildingId);
}

void WorldTest::Buy(const std::string& buildingId) {
    ASSERT_NO_FATAL_FAILURE(Use(PinOf(buildingId)));
    ASSERT_TRUE(Tap(Game().guiController->BuildingInfoPopover().yesButton->Node()));
    // The player is switched off for the cinematic and on again after it. Waiting only for him to
    // be active would succeed at once, before the cinematic had begun.
    ASSERT_TRUE(RunUntil([&] { return !Game().player->Node().IsActive(); }));
    ASSERT_TRUE(RunUntil([&] { return Game().player->Node().IsActive(); }, 20));
    RunSeconds(1);
}

bool WorldTest::Offers(IInteractableObject& thing) {
    return !thing.GetCommandsForInteractor(*Game().objectsInteractor).empty();
}

void WorldTest::Use(IInteractableObject& thing) {
    const Commands commands = thing.GetCommandsForInteractor(*Game().objectsInteractor);
    // Exactly one command is required: with none there would be nothing to run, and with several
    // the choice would be arbitrary.
    ASSERT_EQ(commands.size(), 1u);
    commands.front()->onExecute();
}

void WorldTest::WatchAd(bool toTheEnd) {
    // The advertisement may open some frames after it was asked for, so its screen is waited for
    // first.
    ASSERT_TRUE(RunUntil([] { return Scene::Find<Sdk::AdScreen>() != nullptr; }));
    const Sdk::AdScreen& screen = *Scene::Find<Sdk::AdScreen>();
    ASSERT_TRUE(Tap((toTheEnd ? screen.finishButton : screen.closeButton)->Node()));
    RunSeconds(1);
}

void WorldTest::PutPlayerAt(Vec3 position, float yaw) {
    Game().player->SetPosition(position);
    Game().player->SetYaw(yaw);
    // Lets the game's updates see the new place and direction before the test checks anything.
    RunFrames(3);
}
