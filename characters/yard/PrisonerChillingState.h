/// What a prisoner does with nothing to do: he strolls, sits and chats, shows his wish, and is free for needs and
/// fights.
#pragma once

#include "characters/interaction/PrisonerInteractor.h"
#include "characters/states/PrisonerState.h"

class IFightUnitHandler;
class PrisonerBehaviorsFactory;
class PrisonerIdleStateContext;
class PrisonerTargetObserver;
class StandingPoint;
struct ActionTaskData;

class PrisonerChillingState final : public PrisonerState,
                                    public IPrisonerObjectsInteractorObserver,
                                    public ICombatSuspendable {
public:
    PrisonerChillingState(Prisoner& prisoner, IFightUnitHandler* fightUnitHandler,
                          PlayerObjectsInteractor& playerObjectsInteractor, PrisonerBehaviorsFactory& factory,
                          Callback<> onCompleted);

    void OnEnter() override;
    /// It runs a second time after a fight, and then hides the bubble that the fight's end has shown again.
    void OnExit() override;
    void OnSuspendWithCombat() override { OnExit(); }
    void OnContinueAfterCombat() override { _onCompleted(); }
    void PrisonerRecievedObject(PrisonerInteractor& interactor, ExpectedObject expected,
                                PickableObject& object) override;

private:
    void AnnounceNeeds();
    void OnWishChanged(const ActionTaskData* wish);
    void SetTaskData(const ActionTaskData& wish);
    void HideRequest();
    void WithdrawFromFights();
    void OnObservingStatusChanged(bool shouldObserve);

    void ChooseActivity();
    void GoChat();
    void GoSit();
    void SitDown();
    void GoStand();
    void StandAWhile();
    void ReleasePlace();

    PrisonerIdleStateContext* _context;
    IFightUnitHandler* _fightUnitHandler;
    PlayerObjectsInteractor& _playerObjectsInteractor;
    PrisonerBehaviorsFactory& _factory;
    Callback<> _onCompleted;
    std::shared_ptr<PrisonerTargetObserver> _prisonerTargetObserver;
    /// Remembered after it is released, so that he picks another next time.
    StandingPoint* _currentPoint = nullptr;
    SceneObject* _seat = nullptr;
    bool _holdsPoint = false;
    bool _isOfferedForFights = false;
    bool _isRunning = false;
};
