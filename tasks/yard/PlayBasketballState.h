/// A prisoner dribbles, shoots and fetches the ball, a few times over.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/yard/YardActivityState.h"

class Ball;
class BasketballCourt;

class PlayBasketballState final : public YardActivityState {
public:
    PlayBasketballState(Prisoner& prisoner, BasketballCourt* court, Callback<> onCompleted);

private:
    bool TryStart() override;
    void TidyUp() override;
    void WalkToThrowPoint();
    void Dribble();
    void Throw();
    void OnThrown();
    void PickUpBall();

    BasketballCourt* _court;
    Ref<Ball> _ball;
};
