/// Tells its observers when a prisoner starts or stops following the player.
#pragma once

#include "world/population/PrisonersGenerator.h"

class FollowersController;

class IFollowersControllerObserver {
public:
    virtual ~IFollowersControllerObserver() = default;
    virtual void FollowersControllerAddedFollower(FollowersController& /*controller*/, Prisoner& /*prisoner*/) {}
    virtual void FollowersControllerRemovedFollower(FollowersController& /*controller*/, Prisoner& /*prisoner*/) {}
};

class FollowersController final : public Object,
                                  public Observable<IFollowersControllerObserver>,
                                  public IPrisonersGeneratorObserver,
                                  public IPrisonerBehaviorEventsObserver {
public:
    // Call it before SetupPrisoners: prisoners are learned of through the generator's
    // announcements, and Init does not walk those already in Prisoners().
    void Init(PrisonersGenerator& generator) { generator.AddObserver(this); }

    void PrisonersGeneratorAddedNewPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;
    void PrisonersGeneratorReleasedPrisoner(PrisonersGenerator& generator, Prisoner& prisoner) override;
    // Receives the behavior events of the watched prisoners; those other than the two follow
    // events are ignored.
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;

private:
    // Those whose events are being observed, following or not; it is not a list of current
    // followers.
    std::vector<Ref<Prisoner>> _prisoners;
};
