/// Holds the player's hand state. The object interactor changes it.
#pragma once

#include "foundation/patterns/StateMachine.h"
#include "player/states/PlayerState.h"

class GameObjectPool;
class GUIFoodPanel;
class IFoodTaskController;
class Tray;
struct FoodsConfig;
struct FoodTaskData;

class PlayerStateMachine final : public StateMachine<PlayerState> {
public:
    // Keeps the addresses of all four arguments, not copies, so they must outlive the machine's
    // use of them.
    void Init(PlayerObjectsInteractor& interactor, GUIFoodPanel& foodPanel, GameObjectPool& pool,
              const FoodsConfig& config);

    void StartEmptyHandState();
    void StartHoldingObjectState();
    void StartActionState();
    void StartFightState();
    void StartTrayInteraction(Tray& tray, const FoodTaskData& data, IFoodTaskController* taskController);

    /// Whether the current state is a `T`.
    template <class T>
    bool IsIn() const {
        // A derived state matches its base too: while a tray is being filled,
        // IsIn<HoldingObjectState>() is also true. With no current state the answer is false.
        return dynamic_cast<const T*>(CurrentState().get()) != nullptr;
    }

private:
    // These four stay null until Init, and the Start methods do not check them.
    PlayerObjectsInteractor* _playerInteractor = nullptr;
    GUIFoodPanel* _foodPanel = nullptr;
    GameObjectPool* _pool = nullptr;
    const FoodsConfig* _foodsConfig = nullptr;
};
