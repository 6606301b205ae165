/// Runs the game that is started from a pulpit: mini-games for stars, then points for the seated prisoners.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Camera;
class DataProvider;
class GameObjectPool;
class GUIController;
class IRehabilitationSource;
class PlayerNPC;
class Prisoner;
class RehabilitationGameContainer;

class RehabilitationGameController final : public Component {
public:
    /// Once, at the very end of a game.
    Event<> OnGameCompleted;

    void Init(GUIController& guiController, GameObjectPool& pool, DataProvider& dataProvider, Camera& playerCamera,
              IRehabilitationSource& rehabilitationSource);
    void StartMiniGame(const std::vector<Ref<Prisoner>>& prisoners, RehabilitationGameContainer& gameContainer,
                       PlayerNPC& player);
};
