/// Runs the game that is started from a pulpit: mini-games for stars, then points for the seated prisoners.
#pragma once

#include <deque>

#include "foundation/config/minigames/RehabilitationGameConfig.h"
#include "needs/rehabilitation/minigames/RehabilitationMiniGame.h"

class Camera;
class DataProvider;
class GUIController;
class GUIRehabCard;
class GUIRehabCompletePopover;
class GUIRehabilitationGamePopover;
class GUIRehabilitationProgressSlider;
class IRehabilitationSource;
class PlayerNPC;
class Prisoner;
class RectTransform;
class RehabilitationGameContainer;

class RehabilitationGameController final : public Component, public IMiniGameStatusObserver {
public:
    Required<Camera> gameCamera{"gameCamera"};
    Required<RaycastClickSystem> raycastClickSystem{"raycastClickSystem"};
    const RehabilitationGameConfig* gameConfig = nullptr;
    /// For an answer with at least one right object, and for one with none.
    Ref<SFXAudioSource> correctAudioSource;
    Ref<SFXAudioSource> wrongAudioSource;
    /// Real seconds.
    float pauseBeforeStarsCollect = 1;
    float perfectPanelVisibilityDelay = 0.5f;

    /// Once, at the very end of a game.
    Event<> OnGameCompleted;

    void Init(GUIController& guiController, GameObjectPool& pool, DataProvider& dataProvider, Camera& playerCamera,
              IRehabilitationSource& rehabilitationSource);
    void StartMiniGame(const std::vector<Ref<Prisoner>>& prisoners, RehabilitationGameContainer& gameContainer,
                       PlayerNPC& player);
    /// Fits the stage's camera to the screen again.
    void UpdateRatio();
    /// Null between mini-games.
    RehabilitationMiniGame* CurrentMiniGame() const { return _currentMiniGame; }

    void OnMiniGameCompleted() override;
    void OnMiniGameCompleteCanceled() override;

private:
    void ShowStage();
    void SetOnStage(bool isOnStage);
    void StartNextMiniGame();
    void OnCompleteConfirmed();
    void OnIndicatorsShown();
    void CollectStars();
    void HideIndicators();
    void OnRewardAccepted();

    void ShowCompletionScreen();
    void OnRehabilitationPointAssigned(GUIRehabCard& card, Prisoner& prisoner);
    void OnRehabilitationPointsReset(GUIRehabCard& card, Prisoner& prisoner, int points);
    void OnDone();
    void LeaveStage();

    GUIController* _guiController = nullptr;
    GUIRehabilitationGamePopover* _gamePopover = nullptr;
    GUIRehabCompletePopover* _completedPopover = nullptr;
    GUIRehabilitationProgressSlider* _progressSlider = nullptr;
    GameObjectPool* _pool = nullptr;
    DataProvider* _dataProvider = nullptr;
    Camera* _playerCamera = nullptr;
    IRehabilitationSource* _rehabilitationSource = nullptr;

    RehabilitationGameContainer* _gameContainer = nullptr;
    PlayerNPC* _player = nullptr;
    std::vector<Ref<Prisoner>> _prisoners;
    /// Those still to be played.
    std::deque<Template> _miniGames;
    std::vector<RewardPoint> _rewardPoints;
    Ref<RehabilitationMiniGame> _currentMiniGame;
    std::vector<RectTransform*> _starSources;
    int _currentProgress = 0;
};
