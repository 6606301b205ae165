/*
 * Drives a rehabilitation game as a chain of callbacks, where each step starts the next when its
 * fade, animation or delay ends. After the fade, `ShowStage` swaps the cameras and the mini-games
 * run one by one: play, confirmation, indicators, stars, clean-up. When `_miniGames` is empty, the
 * stars counted in `_currentProgress` become points that the player shares out among `_prisoners`.
 * `OnDone` saves them, and `LeaveStage` undoes the stage. Event subscriptions and the input block
 * made on the way in are taken back on the way out, so that the next game can begin afresh.
 */
#include "needs/rehabilitation/game/RehabilitationGameController.h"

#include "characters/prisoner/Prisoner.h"
#include "characters/staff/PlayerNPC.h"
#include "foundation/data/Counts.h"
#include "foundation/data/DataProvider.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/sound/SFXAudioSource.h"
#include "needs/rehabilitation/IRehabilitationSource.h"
#include "needs/rehabilitation/game/RehabilitationGameContainer.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/tweens/Tweens.h"
#include "ui/GUIController.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIHUDViewAnimator.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"
#include "ui/rehabilitation/GUIRehabilitationProgressSlider.h"

using Game = RehabilitationGameController;

// Has to run before `StartMiniGame`, as the later steps use these pointers unchecked. Taps are
// cast from the stage's camera, not from the player's.
void RehabilitationGameController::Init(GUIController& guiController, GameObjectPool& pool, DataProvider& dataProvider,
                                        Camera& playerCamera, IRehabilitationSource& rehabilitationSource) {
    _guiController = &guiController;
    _gamePopover = &guiController.RehabilitationGamePopover();
    _completedPopover = &guiController.RehabilitationCompletedPopover();
    _progressSlider = &guiController.ProgressSlider();
    _pool = &pool;
    _dataProvider = &dataProvider;
    _playerCamera = &playerCamera;
    _rehabilitationSource = &rehabilitationSource;
    raycastClickSystem->Init(*gameCamera);
}

void RehabilitationGameController::StartMiniGame(const std::vector<Ref<Prisoner>>& prisoners,
                                                 RehabilitationGameContainer& gameContainer, PlayerNPC& player) {
    _prisoners = prisoners;
    _gameContainer = &gameContainer;
    _player = &player;
    _currentProgress = 0;

    int maxProgress = 0;
    for (const Template& game : gameConfig->GetRandomMiniGames()) {
        _miniGames.push_back(game);
        // A perfect answer earns one star more.
        maxProgress += game.Dormant().Get<RehabilitationMiniGame>().GetMaxStarsCount() + 1;
    }
    // Two mini-games with three stars each give a maximum of (3 + 1) * 2 = 8, and the reward steps
    // are laid out for that total.
    _rewardPoints = gameConfig->GetTaskReward(maxProgress);
    _gamePopover->SetProgressData(maxProgress, _rewardPoints);
    _gamePopover->OnGameCompleted += {this, &Game::OnCompleteConfirmed};

    // The keys would otherwise walk the unseen player out of the room.
    Input::SetModal(this, true);
    _guiController->FadePanel().SetVisible(true, true, {this, &Game::ShowStage});
}

void RehabilitationGameController::UpdateRatio() {
    // There is no container before the first game or after `OnDone`, and the call then does
    // nothing.
    if (_gameContainer) _gameContainer->AdjustCameraByAspect(*gameCamera);
}

void RehabilitationGameController::OnMiniGameCompleted() {
    _gamePopover->SetDoneButtonActive(true);
}

void RehabilitationGameController::OnMiniGameCompleteCanceled() {
    _gamePopover->SetDoneButtonActive(false);
}

void RehabilitationGameController::ShowStage() {
    TransformExtensions::Attach(gameCamera->Node(), _gameContainer->CameraTransform());
    UpdateRatio();
    SetOnStage(true);
    _player->SetIdle();
    _gamePopover->SetDoneButtonActive(false);
    _progressSlider->SetVisible(true, false);
    // The stage is uncovered and the first mini-game created only from the popover's callback,
    // after the cameras have been swapped.
    const auto begin = [this] {
        _guiController->FadePanel().SetVisible(false, true);
        StartNextMiniGame();
    };
    _gamePopover->Show({this, begin});
}

// Exactly one of the two camera nodes is left active, whichever way it is called. `ShowStage` and
// `LeaveStage` must call it as a pair, or the HUD stays held hidden.
void RehabilitationGameController::SetOnStage(bool isOnStage) {
    _player->Node().SetActive(isOnStage);
    _playerCamera->Node().SetActive(!isOnStage);
    gameCamera->Node().SetActive(isOnStage);
    // Nothing that closes meanwhile, a popover or a fight's end, may bring the display back over the stage.
    _guiController->HUDView().ViewAnimator().SetHUDHeldHidden(*this, isOnStage, false);
    _guiController->HUDView().SetHUDHidden(isOnStage, false);
    _guiController->offscreenCanvas->SetEnabled(!isOnStage);
}

void RehabilitationGameController::StartNextMiniGame() {
    if (_miniGames.empty()) return ShowCompletionScreen();
    // The template stays at the front of the queue while its mini-game is played;
    // `OnRewardAccepted` removes it.
    _currentMiniGame = _miniGames.front().Instantiate<RehabilitationMiniGame>(&_gameContainer->GameContainer());
    _currentMiniGame->Init(*_pool, *raycastClickSystem);
    // Observing starts before the game does, so that no status change raised by `StartGame` is
    // missed.
    _currentMiniGame->AddObserver(this);
    _currentMiniGame->StartGame();
    _gamePopover->DescriptionPanel().SetLabel(_currentMiniGame->GameDescription());
    _gamePopover->DescriptionPanel().SetVisible(true, true);
}

void RehabilitationGameController::OnCompleteConfirmed() {
    _gamePopover->DescriptionPanel().SetVisible(false, true);
    _player->SetTalk();
    _rehabilitationSource->NotifyMiniGameCompleteConfirmed();
    // From here on, a change in the selection can no longer switch the Done button back on while
    // the answer is being judged.
    _currentMiniGame->RemoveObserver(this);
    _gamePopover->SetDoneButtonActive(false);
    _currentMiniGame->SetObjectsIndicatorsVisible(true, {this, &Game::OnIndicatorsShown});
}

void RehabilitationGameController::OnIndicatorsShown() {
    // Only the right objects count: with none, the wrong sound plays and the star steps are
    // skipped, which leaves `_starSources` empty. Either sound may be unset.
    const MiniGameObjects correct = _currentMiniGame->GetCorrectSelectedObjects();
    if (SFXAudioSource* verdict = correct.empty() ? wrongAudioSource : correctAudioSource) verdict->Play();
    if (correct.empty()) return HideIndicators();

    for (const MiniGameObject* object : correct)
        _starSources.push_back(&_gamePopover->CreateRectForObject(object->Node().Position(), *gameCamera));
    // Shared by both paths: an imperfect answer starts the pause at once, a perfect one when the
    // panel's callback comes.
    const Callback<> collectSoon(this, [this] {
        Tweens::DelayedCall(pauseBeforeStarsCollect, {this, &Game::CollectStars}).InRealTime();
    });
    if (Count(correct) != _currentMiniGame->GetMaxStarsCount()) return collectSoon();
    // The panel itself is the source of the extra star. With a maximum of three, three right
    // objects give four sources, while two give just two.
    _starSources.push_back(&_gamePopover->PerfectPanel().ResourcesRect());
    _gamePopover->PerfectPanel().SetVisible(true, true, collectSoon);
}

void RehabilitationGameController::CollectStars() {
    _progressSlider->AcceptReward(_starSources, {this, &Game::HideIndicators});
    // One star for each source, which matches the extra one counted for a perfect answer in
    // `StartMiniGame`.
    _currentProgress += Count(_starSources);
    const auto hidePerfect = [this] { _gamePopover->PerfectPanel().SetVisible(false, true); };
    // Runs after an imperfect answer too, when the panel was not shown by this answer.
    Tweens::DelayedCall(perfectPanelVisibilityDelay, {this, hidePerfect}).InRealTime();
}

void RehabilitationGameController::HideIndicators() {
    _currentMiniGame->SetObjectsIndicatorsVisible(false, {this, &Game::OnRewardAccepted});
}

void RehabilitationGameController::OnRewardAccepted() {
    // The rects are kept until now because the slider was given them to collect from. The exchange
    // empties the list, so that the next mini-game does not count these stars again. The perfect
    // panel's rect belongs to the panel and was not made by `CreateRectForObject`, so it is not
    // released.
    for (RectTransform* source : std::exchange(_starSources, {})) {
        if (source != &_gamePopover->PerfectPanel().ResourcesRect()) _gamePopover->ReleaseRect(*source);
    }
    // The mini-game undoes its own setup before its node is destroyed.
    _currentMiniGame->CompleteGame();
    _currentMiniGame->Node().Destroy();
    _currentMiniGame = nullptr;
    _miniGames.pop_front();
    StartNextMiniGame();
}

void RehabilitationGameController::ShowCompletionScreen() {
    _gamePopover->Hide();
    // `StartMiniGame` subscribes anew each time; without this, a second game would handle one
    // confirmation twice.
    _gamePopover->OnGameCompleted -= {this, &Game::OnCompleteConfirmed};
    _completedPopover->SetData(_prisoners, _dataProvider->MaxRehabilitationScore());
    _completedPopover->OnRehabilitationPointAssigned += {this, &Game::OnRehabilitationPointAssigned};
    _completedPopover->OnRehabilitationPointsReset += {this, &Game::OnRehabilitationPointsReset};
    _completedPopover->OnDone += {this, &Game::OnDone};
    _completedPopover->SetActive(true);

    int reward = 0;
    // Rewards add up over every step reached. With steps at 3, 6 and 9 worth one point each, a
    // progress of 7 gives 2.
    for (const RewardPoint& point : _rewardPoints) {
        if (point.absProgress <= _currentProgress) reward = Counts::Add(reward, point.reward);
    }
    _completedPopover->CollectResources(_progressSlider->ResourcesContainer(), reward,
                                        {this, [this] { _progressSlider->SetVisible(false, true); }});
}

void RehabilitationGameController::OnRehabilitationPointAssigned(GUIRehabCard& card, Prisoner& prisoner) {
    card.AddPoints(1);
    // The prisoner's data changes with every point given, not at the end; `OnDone` only passes the
    // records on to be saved.
    int& points = prisoner.Data().rehabilitation;
    points = Counts::Add(points, 1);
    if (points >= _dataProvider->MaxRehabilitationScore()) card.SetReadyForRelease(true);
    // Done is offered once the popover reports the points as assigned.
    if (_completedPopover->IsPointsAssigned()) _completedPopover->SetDoneButtonActive(true);
}

void RehabilitationGameController::OnRehabilitationPointsReset(GUIRehabCard& card, Prisoner& prisoner, int points) {
    // With nothing to take back, the Done button and the card stay as they are.
    if (points <= 0) return;
    _completedPopover->SetDoneButtonActive(false);
    // Takes the same number off the prisoner's data as off the card, which keeps the two in step.
    prisoner.Data().rehabilitation = Counts::Add(prisoner.Data().rehabilitation, -std::int64_t{points});
    card.SetReadyForRelease(false);
    card.ResetPoints(points);
}

void RehabilitationGameController::OnDone() {
    _completedPopover->OnRehabilitationPointAssigned -= {this, &Game::OnRehabilitationPointAssigned};
    _completedPopover->OnRehabilitationPointsReset -= {this, &Game::OnRehabilitationPointsReset};
    _completedPopover->OnDone -= {this, &Game::OnDone};

    std::vector<std::shared_ptr<GameDatas::PrisonerData>> records;
    for (const Prisoner* prisoner : std::exchange(_prisoners, {}))
        records.push_back(_dataProvider->GetPrisonerData(prisoner->ID()));
    _dataProvider->UpdatePrisonersRehabilitationPoints(records);
    // From now on `UpdateRatio` does nothing, even while the stage is still fading out.
    _gameContainer = nullptr;
    _guiController->FadePanel().SetVisible(true, true, {this, &Game::LeaveStage});
}

// Called from the fade's callback, so the popover and the stage are swapped away behind the panel.
// The keys go back to the player here, but listeners hear of the end only from the callback of the
// fade that uncovers the screen.
void RehabilitationGameController::LeaveStage() {
    _completedPopover->SetActive(false);
    SetOnStage(false);
    Input::SetModal(this, false);
    _guiController->FadePanel().SetVisible(false, true, {this, [this] { OnGameCompleted(); }});
}
