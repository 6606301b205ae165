/*
 * Plays a tune with the guitar the prisoner already holds: he walks to a bench seat, the playing
 * clip repeats a drawn number of times, and the leaving clip follows. Sound and effect are
 * switched together, and TidyUp switches both off if the tune is cut short.
 */
#include "tasks/yard/PlayGuitarState.h"

#include <utility>

#include "characters/body/PrisonerContainers.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/sound/SFXAudioSource.h"
#include "player/objects/Guitar.h"

PlayGuitarState::PlayGuitarState(Prisoner& prisoner, Callback<> onCompleted)
    : BenchActivityState(prisoner, std::move(onCompleted), "PlayGuitarState"),
      _guitar(dynamic_cast<Guitar*>(HeldObject())) {
    DrawRepeats(prisoner.Config().minPlayingGuitarCount, prisoner.Config().maxPlayingGuitarCount);
}

bool PlayGuitarState::TryStart() {
    // The cast in the constructor gives null when he holds anything but a guitar; then no seat is
    // sought and OnEnter completes the activity at once.
    return _guitar && TryWalkToSeat(Then(&PlayGuitarState::Perform));
}

void PlayGuitarState::TidyUp() {
    BenchActivityState::TidyUp();
    if (_guitar) SetSounding(false);
}

void PlayGuitarState::Perform() {
    Attach(_guitar->Node(), _prisoner->Containers().GuitarPlayingContainer());
    SetSounding(true);
    Repeat(Trigger::PlayGuitar, {this, [this] {
                                     SetSounding(false);
                                     Attach(_guitar->Node(), _prisoner->Containers().GuitarLeavingContainer());
                                     Leave(Trigger::LeaveGuitar);
                                 }});
}

void PlayGuitarState::SetSounding(bool isSounding) {
    isSounding ? _guitar->sfxAudioSource->PlayLoop() : _guitar->sfxAudioSource->Stop();
    _guitar->SetEffectActive(isSounding);
}
