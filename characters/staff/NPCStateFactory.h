/// Builds the states of one member of staff.
#pragma once

#include <memory>

#include "foundation/patterns/IState.h"
#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class NavAgent;
class NPCAnimator;
class NPCIdleContext;
class NPCInteractionObject;
class NPCInteractor;
class PlayerObjectsInteractor;

// Shared recipes for the states, with the choice of state for a place left to the subclass. States
// keep references to the factory, so it must outlive them.
class NPCStateFactory : public Component {
public:
    /// Seconds spent at each point.
    float idleTime = 5;

    // Must run before any create method. The arguments are stored by address and must live as long
    // as the factory is used.
    void Init(NavAgent& agent, NPCAnimator& animator, NPCIdleContext& idleContext, NPCInteractor& interactor,
              PlayerObjectsInteractor& playerInteractor);

    // The callback runs on arrival, which may be as soon as the state is entered.
    std::shared_ptr<IState> CreateMovingState(Vec3 position, Callback<> onComplete);
    std::shared_ptr<IState> CreateChillingState();
    std::shared_ptr<IState> CreateObservingState();
    std::shared_ptr<IState> CreateIdleState();
    // The callback runs once after `idleTime` seconds, unless the state is left earlier.
    std::shared_ptr<IState> CreateIdleWithTimerState(Callback<> onComplete);
    std::shared_ptr<IState> CreateDialogueState(SceneObject& target);
    /// None for a kind of place that the factory does not know.
    virtual std::shared_ptr<IState> CreateStateByActivityObject(NPCInteractionObject& object,
                                                                Callback<> onStateComplete) = 0;

private:
    // Not owned; null until `Init`.
    NavAgent* _agent = nullptr;
    NPCAnimator* _animator = nullptr;
    NPCIdleContext* _idleContext = nullptr;
    NPCInteractor* _interactor = nullptr;
    PlayerObjectsInteractor* _playerInteractor = nullptr;
};

// Knows a single kind of place, `IdlePoint`: he walks there, then idles for `idleTime`.
class BritStateFactory final : public NPCStateFactory {
public:
    std::shared_ptr<IState> CreateStateByActivityObject(NPCInteractionObject& object,
                                                        Callback<> onStateComplete) override;
};
