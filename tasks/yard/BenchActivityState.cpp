/*
 * Holds the bench part that yard activities share. A derived class begins with TryWalkToSeat,
 * carries on from onSeated and finishes with Leave, while TidyUp frees the seat.
 */
#include "tasks/yard/BenchActivityState.h"

#include <utility>

#include "foundation/config/prisoners/PrisonerConfig.h"
#include "world/places/PrisonerIdleStateContext.h"

bool BenchActivityState::TryWalkToSeat(Callback<> onSeated) {
    _context = _prisoner->IdleStateContext();
    _seat = _context->GetClothesSeat(Position(), _prisoner->Config().movingDistance);
    if (!_seat) return false;
    // Taken before the walk begins. The context is kept in _context so that the seat goes back to
    // the one it came from, even if his idle context changes meanwhile.
    _context->SetSeatFree(_seat, false);
    WalkTo(_seat->Position(), {this, [this, onSeated] {
                                   SetAgentEnabled(false);
                                   SnapTo(*_seat);
                                   Play(Trigger::SitDownInBench, onSeated);
                               }});
    return true;
}

void BenchActivityState::Leave(Trigger leaving) {
    const Callback<> standUp{this, [this] { Play(Trigger::StandUpFromBench, _onCompleted); }};
    Play(leaving, standUp, At(AnimationEvent::LeaveObject, Then(&BenchActivityState::LetHeldObjectFall)));
}

void BenchActivityState::TidyUp() {
    if (_seat) _context->SetSeatFree(std::exchange(_seat, nullptr), true);
}
