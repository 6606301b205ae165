/*
 * Plays the figure's animations; the return to idle hangs on the callback that `SetTalk` passes
 * along.
 */
#include "characters/staff/PlayerNPC.h"

#include "characters/body/PrisonerAnimatorController.h"

void PlayerNPC::SetIdle() {
    animator->SetTrigger(PrisonerAnimatorTrigger::Idle1);
}

void PlayerNPC::SetTalk() {
    animator->SetTrigger(PrisonerAnimatorTrigger::Speaking0, {this, &PlayerNPC::SetIdle});
}
