/*
 * Drives the book's animations by triggers. Opening and closing are routines that wait for the end
 * of the state named like their trigger, and closing then calls back; turning a page returns at
 * once.
 */
#include "player/objects/Book.h"

#include "foundation/animation/AnimatorExtensions.h"
#include "foundation/sound/SFXAudioSource.h"

Routine Book::PlayOpen() {
    animator->SetTrigger("Open");
    const Routine opening = AnimatorExtensions::WaitForAnimationEndByState(animator, "Open");
    co_await opening;
}

Routine Book::PlayClose(Callback<> then) {
    animator->SetTrigger("Close");
    const Routine closing = AnimatorExtensions::WaitForAnimationEndByState(animator, "Close");
    co_await closing;
    then();
}

void Book::PlayTurnPage() {
    animator->SetTrigger("TurnPage");
    sfxAudioSource->Play();
}
