/*
 * Plays a game of throws at the hoop as a loop: walk to the throw point, dribble, throw, walk
 * after the ball, pick it up and begin again. PlayBasketballState does the walking and counting,
 * and the moves in between are BallState children that call back into it when they are done. They
 * all share the ball he held at construction. The loop ends in OnThrown, once the drawn throws are
 * used up or the ball cannot be reached.
 */
#include "tasks/yard/PlayBasketballState.h"

#include <string>
#include <utility>

#include "characters/body/PrisonerContainers.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "platform/core/Make.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavPath.h"
#include "platform/scene/SceneObject.h"
#include "player/objects/Ball.h"
#include "player/objects/PickableObject.h"
#include "tasks/model/PrisonerTaskState.h"
#include "world/facilities/BasketballCourt.h"

namespace {

// How far short of the ball he stops, so that it lies before him when he bends down for it.
constexpr float DistanceToPickUp = 1;
constexpr float DribbleTime = 3;
constexpr float ExpectationTime = 1;

/// One move of the game, which logs its start and its end and leaves the ball where it is.
class BallState : public PrisonerTaskState {
public:
    // Both hooks are final, so a derived move cannot lose the log lines; it supplies only Act.
    void OnEnter() final {
        LogState(std::string(_label) + " started for ");
        Act();
    }

    void OnExit() final {
        LogState(std::string(_label) + " ended for ");
        PrisonerTaskState::OnExit();
    }

protected:
    BallState(Prisoner& prisoner, Ball& ball, Callback<> onCompleted, const char* label)
        : PrisonerTaskState(prisoner, std::move(onCompleted)), _ball(ball), _label(label) {}

    virtual void Act() = 0;

    Ref<Ball> _ball;

private:
    // The text is not copied, so it must outlive the state. The moves below pass string literals,
    // which last as long as the program.
    const char* _label;
};

class DribbleState final : public BallState {
public:
    DribbleState(Prisoner& prisoner, Ball& ball, Callback<> onCompleted)
        : BallState(prisoner, ball, std::move(onCompleted), "DribbleState") {}

private:
    void Act() override {
        // The clip has no completion callback: the countdown ends the move, however long the clip
        // is.
        Play(Trigger::Dribble, {}, At(AnimationEvent::Dribble, {_ball, &Ball::Dribble}));
        StartCountdown(DribbleTime, _onCompleted);
    }
};

class ThrowState final : public BallState {
public:
    ThrowState(Prisoner& prisoner, Ball& ball, SceneObject& hoop, Callback<> onCompleted)
        : BallState(prisoner, ball, std::move(onCompleted), "ThrowState"), _hoop(hoop) {}

private:
    void Act() override {
        // The wait after the clip gives the ball time to fly before OnThrown looks where it has
        // come to.
        const Callback<> watch{this, [this] {
                                   Play(Trigger::BallExpectation);
                                   StartCountdown(ExpectationTime, _onCompleted);
                               }};
        Play(Trigger::ThrowBall, watch,
             At(AnimationEvent::ThrowBall, {this, [this] { _ball->ThrowBall(_hoop.Position()); }}));
    }

    SceneObject& _hoop;
};

class PickUpBallState final : public BallState {
public:
    PickUpBallState(Prisoner& prisoner, Ball& ball, Callback<> onCompleted)
        : BallState(prisoner, ball, std::move(onCompleted), "PickUpBallState") {}

private:
    void Act() override {
        Face(_ball->Node().Position());
        Play(Trigger::PickUpBall, _onCompleted,
             At(AnimationEvent::PickupBall, {this, [this] {
                                                 _prisoner->Interactor().PickUpObject(*_ball);
                                                 // Comes after the pick-up, so that the ball ends up
                                                 // not interactable whatever picking it up does to
                                                 // that setting.
                                                 _ball->SetInteractable(false);
                                             }}));
    }
};

} // namespace

PlayBasketballState::PlayBasketballState(Prisoner& prisoner, BasketballCourt* court, Callback<> onCompleted)
    : YardActivityState(prisoner, std::move(onCompleted), "PlayBasketballState"),
      _court(court),
      _ball(dynamic_cast<Ball*>(HeldObject())) {
    DrawRepeats(prisoner.Config().minThrowBallCount, prisoner.Config().maxThrowBallCount);
}

bool PlayBasketballState::TryStart() {
    // Checked before the ball is touched, so a refused start leaves it as it was.
    if (!_ball || !_court) return false;
    _ball->SetInteractable(false);
    Attach(_ball->Node(), _prisoner->Containers().BallContainer());
    WalkToThrowPoint();
    return true;
}

void PlayBasketballState::TidyUp() {
    // TryStart and each pick-up make the ball not interactable; this is the one place that
    // reverses it.
    if (_ball) _ball->SetInteractable(true);
}

void PlayBasketballState::WalkToThrowPoint() {
    WalkTo(_court->ThrowPoint().Position(), Then(&PlayBasketballState::Dribble));
}

void PlayBasketballState::Dribble() {
    Face(_court->Hoop().Position());
    ChangeState(Make<DribbleState>(*_prisoner, *_ball, Then(&PlayBasketballState::Throw)));
}

void PlayBasketballState::Throw() {
    ChangeState(Make<ThrowState>(*_prisoner, *_ball, _court->Hoop(), Then(&PlayBasketballState::OnThrown)));
}

void PlayBasketballState::OnThrown() {
    const Vec3 toBall = Math::Flat(_ball->Node().Position() - Position());
    // The point on the line to the ball that lies DistanceToPickUp short of it. With the ball 5
    // away he walks 4; with the ball only 0.5 away the result is -0.5, so he steps back by that
    // much.
    const Vec3 place = Position() + toBall - Math::Normalized(toBall) * DistanceToPickUp;
    // A ball that has bounced out of his reach ends the game early.
    if (--_repeatsLeft > 0 && _prisoner->Agent().CalculatePath(place).IsComplete())
        return WalkTo(place, Then(&PlayBasketballState::PickUpBall));
    // With 3 throws drawn, the counter falls to 2 and 1 after the first two, which allow a
    // pick-up, and to 0 after the third, which leads here. The counter is tested first, so no path
    // is worked out after the last throw.
    _ball->SetState(CollectableObjectState::Leaved);
    _prisoner->Interactor().RemoveCurrentObject();
    _onCompleted();
}

// Closes the loop: once the ball is in his hand he walks back to the throw point for the next
// round.
void PlayBasketballState::PickUpBall() {
    ChangeState(Make<PickUpBallState>(*_prisoner, *_ball, Then(&PlayBasketballState::WalkToThrowPoint)));
}
