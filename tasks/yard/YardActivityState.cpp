/*
 * Frames a yard activity: it starts or completes at once, and on leaving, the derived class tidies
 * up before the held object is dropped.
 */
#include "tasks/yard/YardActivityState.h"

#include <string>
#include <utility>

#include "platform/core/Random.h"

YardActivityState::YardActivityState(Prisoner& prisoner, Callback<> onCompleted, const char* label)
    : PrisonerTaskState(prisoner, std::move(onCompleted)), _label(label) {}

void YardActivityState::OnEnter() {
    LogState(std::string(_label) + " started for ");
    if (!TryStart()) _onCompleted();
}

void YardActivityState::OnExit() {
    LogState(std::string(_label) + " ended for ");
    SetAgentEnabled(true);
    TidyUp();
    DropHeldObject();
    PrisonerTaskState::OnExit();
}

void YardActivityState::DrawRepeats(int minimum, int maximum) {
    _repeatsLeft = Random::Range(minimum, maximum);
}

void YardActivityState::Repeat(Trigger trigger, Callback<> onDone, Callback<AnimationEvent> onEvent) {
    // Counts down after each play: 3 repeats go 2, 1, 0 and give three plays, while a draw of 0
    // still gives one.
    const Callback<> countDown{this, [=, this] { --_repeatsLeft > 0 ? Repeat(trigger, onDone, onEvent) : onDone(); }};
    Play(trigger, countDown, onEvent);
}
