/// Starts a game: wipes a first run, has everything initialised, places the player and begins the tutorial or the day.
#pragma once

#include "platform/scene/Component.h"

class GameInitializeController;
class GUILoadingController;
class PrisonRoom;

class GameController final : public Component {
public:
    Required<GameInitializeController> gameInitialize{"gameInitialize"};

    /// The cells room stands in for no room, and for a room without a start point.
    void SetPlayerOnStartPoint(PrisonRoom* room = nullptr);
    /// Applies the stored frame-rate choice.
    void UpdateFPS();
    /// Until the tutorial has been completed, deletes every save and stored key.
    void CheckIfNeedToClearData();

    // For debugging.
    void SetMoney(int money);
    void ShowDayComplete();
    void AddRehabTicket();

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    PrisonRoom* SavedPlayerRoom() const;
    void StartGame();
    void OnLoadingScreenHiding();
    void RunStartFlow();
    void StartTutorial();
    void OnTutorialCompleted();
    void StartDay();
    void OnPrisonersReadyForStart();

    /// As it was when the scene was loaded.
    bool _isTutorialCompleted = false;
    Ref<GUILoadingController> _loadingController;
};
