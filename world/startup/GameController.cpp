/*
 * Takes the game from scene load to the first day. WhenCreated settles whether the tutorial is
 * done and wipes the save if it isn't; WhenStarted then initialises the game, places the player
 * and hides the loading screen. After that comes the tutorial, if it is still due, and then the
 * day, whose tasks wait until the prisoners are ready. The tutorial flag read at the start steers
 * both the wipe and the choice of flow.
 */
#include "world/startup/GameController.h"

#include "foundation/data/DataProvider.h"
#include "foundation/data/GameDataController.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "platform/application/Application.h"
#include "platform/firstperson/FirstPersonController.h"
#include "tasks/controller/TasksController.h"
#include "ui/GUIController.h"
#include "ui/daysummary/DayCompletedController.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIHUDViewAnimator.h"
#include "ui/loading/GUILoadingController.h"
#include "ui/tutorial/GUIHandTutorialView.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/startup/GameInitializeController.h"

namespace {

// In degrees; applied at each start, whichever room the player begins in.
constexpr float StartYaw = 180;

} // namespace

void GameController::WhenCreated() {
    GUIController& gui = *gameInitialize->guiController;
    _loadingController = GUILoadingController::Instance();
    gui.hudView->viewAnimator->Init();
    SettingsDataProvider& settings = *gameInitialize->settingsDataProvider;
    _isTutorialCompleted = settings.IsTutorialCompleted();
    if (!_isTutorialCompleted && GameDataController::ShowsPlay()) {
        // The key store was lost or reset, but the prison was played: the wipe of the first run would lose it.
        settings.SetTutorialCompleted();
        _isTutorialCompleted = true;
    }
    gui.handTutorial->Node().SetActive(!_isTutorialCompleted);
    // Has to follow the check above, which can still save the data of a played prison.
    CheckIfNeedToClearData();
}

void GameController::WhenStarted() {
    // Clears again just before Init, so on a first run nothing saved since creation is read back.
    CheckIfNeedToClearData();
    gameInitialize->Init(*this);
    // Needs the room lists that the lookup by id searches, so it comes after Init.
    SetPlayerOnStartPoint(SavedPlayerRoom());
    UpdateFPS();
    StartGame();
}

void GameController::CheckIfNeedToClearData() {
    if (!_isTutorialCompleted) GameDataController::ClearAllData();
}

PrisonRoom* GameController::SavedPlayerRoom() const {
    try {
        // A player saved in the kitchen gets the yard back from this lookup, and so starts at the
        // yard's start point.
        return &gameInitialize->prisonController->GetPrisonRoomByID(gameInitialize->dataProvider->GetPlayerRoomId());
    } catch (const std::out_of_range&) {
        // A save that names an unknown room still starts.
        return nullptr;
    }
}

void GameController::SetPlayerOnStartPoint(PrisonRoom* room) {
    // Covers an unknown room and one without a start point. The cell room must have one, as it
    // isn't checked again.
    if (!room || !room->PlayerStartPoint()) room = &gameInitialize->prisonController->CellRoomController();
    FirstPersonController& player = *gameInitialize->player;
    player.SetPosition(room->playerStartPoint->Position());
    player.SetYaw(StartYaw);
    player.SetPitch(0);
}

void GameController::UpdateFPS() {
    const TargetFPS fps = gameInitialize->settingsDataProvider->GetFPS();
    if (fps == TargetFPS::FPS60) Application::SetTargetFrameRate(60);
    // For any other setting the frame rate stays as it was.
    if (fps == TargetFPS::FPS30) Application::SetTargetFrameRate(30);
}

void GameController::StartGame() {
    // Without a loading screen there is nothing to wait for, so the flow starts at once.
    if (!_loadingController) return RunStartFlow();
    _loadingController->HidePopover({this, &GameController::OnLoadingScreenHiding}, {});
}

void GameController::OnLoadingScreenHiding() {
    // The screen goes only after it has finished hiding; the pointer mustn't be used from here on.
    _loadingController->Node().Destroy();
    RunStartFlow();
}

void GameController::RunStartFlow() {
    _isTutorialCompleted ? StartDay() : StartTutorial();
}

void GameController::StartTutorial() {
    gameInitialize->guiController->handTutorial->ShowMoveAndCameraRotateTutorial(
        {this, &GameController::OnTutorialCompleted});
}

void GameController::OnTutorialCompleted() {
    // Stored only at the end: if the player quits midway, the next launch repeats the tutorial,
    // unless the saved data shows play.
    gameInitialize->settingsDataProvider->SetTutorialCompleted();
    StartDay();
}

void GameController::StartDay() {
    PrisonersGenerator& generator = *gameInitialize->prisonersGenerator;
    // Asked first, because the event may already have passed by the time the tutorial ends.
    if (generator.IsAllPrisonersReadyForStart()) return gameInitialize->TaskController().StartGenerating();
    generator.OnPrisonersReadyForStart += {this, &GameController::OnPrisonersReadyForStart};
}

void GameController::OnPrisonersReadyForStart() {
    // Unsubscribing keeps a later raise of the event from starting the task generation a second
    // time.
    gameInitialize->prisonersGenerator->OnPrisonersReadyForStart -= {this, &GameController::OnPrisonersReadyForStart};
    gameInitialize->TaskController().StartGenerating();
}

void GameController::SetMoney(int money) {
    gameInitialize->dataProvider->SetMoney(money);
}

void GameController::ShowDayComplete() {
    gameInitialize->DayCompletedController().ShowDayCompleted();
}

void GameController::AddRehabTicket() {
    gameInitialize->AddRehabTicket();
}
