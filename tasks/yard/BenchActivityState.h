/// A prisoner takes what he holds to a bench, enjoys it there and leaves it lying.
#pragma once

#include "tasks/yard/YardActivityState.h"

class PrisonerIdleStateContext;
class SceneObject;

class BenchActivityState : public YardActivityState {
protected:
    using YardActivityState::YardActivityState;

    bool TryWalkToSeat(Callback<> onSeated);
    /// Plays the clip in which he lets go of the object, stands up and completes.
    void Leave(Trigger leaving);
    void TidyUp() override;

private:
    Ref<PrisonerIdleStateContext> _context;
    SceneObject* _seat = nullptr;
};
