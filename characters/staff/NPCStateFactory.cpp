/*
 * Creates the states of one staff member from the parts that `Init` records. Callers supply only
 * what varies, such as a position, a target or a completion callback. The chilling and point
 * states receive the factory itself, because they build their own inner states with it. No state
 * is kept here: each call makes a new one.
 */
#include "characters/staff/NPCStateFactory.h"

#include "characters/staff/NPCIdleContext.h"
#include "characters/staff/NPCStates.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavAgent.h"
#include "player/interaction/PlayerObjectsInteractor.h"

void NPCStateFactory::Init(NavAgent& agent, NPCAnimator& animator, NPCIdleContext& idleContext,
                           NPCInteractor& interactor, PlayerObjectsInteractor& playerInteractor) {
    // Borrowed pointers, which the create methods dereference without further checks, so this must
    // run before any state is made.
    _agent = &agent;
    _animator = &animator;
    _idleContext = &idleContext;
    _interactor = &interactor;
    _playerInteractor = &playerInteractor;
}

std::shared_ptr<IState> NPCStateFactory::CreateMovingState(Vec3 position, Callback<> onComplete) {
    return Make<NPCMovingState>(*_agent, *_animator, position, std::move(onComplete));
}

std::shared_ptr<IState> NPCStateFactory::CreateChillingState() {
    return Make<NPCChillingState>(*_idleContext, *this, *_interactor, *_playerInteractor);
}

std::shared_ptr<IState> NPCStateFactory::CreateObservingState() {
    // The agent's node is the body to turn and the player's node is what it turns to; both are
    // scene objects, so their positions stay current.
    return Make<NPCObservingState>(*_animator, _agent->Node(), _playerInteractor->Node());
}

std::shared_ptr<IState> NPCStateFactory::CreateIdleState() {
    return Make<NPCIdleState>(*_animator);
}

std::shared_ptr<IState> NPCStateFactory::CreateIdleWithTimerState(Callback<> onComplete) {
    // `idleTime` is read at creation, so a change affects the next stay and not one already
    // running.
    return Make<NPCIdleWithTimerState>(*_animator, idleTime, std::move(onComplete));
}

std::shared_ptr<IState> NPCStateFactory::CreateDialogueState(SceneObject& target) {
    return Make<NPCDialogueState>(*_animator, _agent->Node(), target);
}

std::shared_ptr<IState> BritStateFactory::CreateStateByActivityObject(NPCInteractionObject& object,
                                                                      Callback<> onStateComplete) {
    // The kind of place is found by its runtime type. A new kind of place needs a branch here.
    if (dynamic_cast<IdlePoint*>(&object))
        return Make<NPCIdleInPointState>(object.Node().Position(), *this, std::move(onStateComplete));
    Log::Error("{} is not handled in BritStateFactory", object.Node().Name());
    // `NPCChillingState` takes null as a cue to idle where he stands, so an unknown place does not
    // stop the cycle.
    return nullptr;
}
