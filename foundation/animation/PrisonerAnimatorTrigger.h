/// The animations of a prisoner's body and face, and the animator's names for them.
#pragma once

#include <string>

#include "platform/core/NamedEnum.h"

// The order is part of the contract, since each value is an index into the table of body names.
// Insert a member and its name at the same position in both, and keep `Showering` last, because
// the table's length is checked against it. `Idle0` is 0, which is also what a new `TriggerPlayer`
// holds as its current trigger before anything is set.
NAMED_ENUM(PrisonerAnimatorTrigger, Idle0, Moving, Standing, SitDownInBench, SitingInBench, StandUpFromBench, ReadBook,
           LeaveBook, PlayGuitar, LeaveGuitar, Yes, Super, Bravo, Speaking0, Listening, StomachHurt, StomachHurtEnd,
           TakeMedicine, ToCombat, PunchingBag, ThrowBall, PickUpBall, Dribble, LieDownForBarbell, TakeOffBarbell,
           StandUpFromBarbell, PushUpBarbell, ReturnBarbell, BarsJump, BarsJumpOff, PullUpBars, BarJump, BarJumpOff,
           PullUpBar, BallExpectation, MovingWithTray, SitDownForTable, LeaveTray, Eating, StandUpFromTable, CombatIdle,
           CombatMoving, CombatDefeat, CombatRestore, SlapAttack, BodyAttack, RightHandAttack, SeriesAttack1,
           SeriesAttack2, SlapImpact, BodyImpact, HeadImpact, CleanFloor, ToiletSitDown, ToiletSitting, ToiletStandUp,
           ToiletIdle, ToiletIdle2, GiveParcel, Laying1, Laying2, Laying3, WakeUp1, WakeUp2, WakeUp3, WakeUp1Mirror,
           WakeUp2Mirror, WakeUp3Mirror, LayDown1, LayDown2, LayDown3, LayDown1Mirror, LayDown2Mirror, LayDown3Mirror,
           Idle1, Speaking1, Speaking2, Speaking3, Speaking4, Speaking5, Speaking6, DuelReaction0, DuelReaction1,
           DuelReaction2, DuelReaction3, Cheering0, Cheering1, Cheering2, Cheering3, LegAttack1, LegAttack2, LegAttack3,
           LegAttack4, BullingTakeHit1, BullingTakeHit2, BullingTakeHit3, BullingSitting, PhoneTake, PhoneTalk,
           PhonePutDown, WorkingMicrochips, Pee, ToiletPeeIdle, WorkingSawmill, WorkingMetal, WorkingPlastic,
           NoShakingHead, NoWithFinger, DrunkCrawl, DrunkFall, DrunkStanding, FireBurp, DrunkStandUp, HeadHurt,
           TakeObject, Shave, Gaming, FilmClaping, FilmPointing, FilmPointing2, FilmSitting, FilmWaving, FilmYell,
           ThrowDart, Nod, Showering);

// Numbered separately from the body, with a table of its own that must keep this order. `Speaking`
// is 0, so a new `TriggerPlayer` for faces starts with it as current.
NAMED_ENUM(PrisonerFaceTrigger, Speaking, Open, Thankful, Suffering, BareTeethStart, BareTeethEnd);

/// A value outside its enumeration logs an error and has an empty name.
namespace PrisonerAnimatorTriggerExtension {

// The argument's type picks the overload and so the table. Either one fits
// `TriggerPlayer::NameOf`, whose trigger type settles which is meant.
std::string GetAnimationName(PrisonerAnimatorTrigger trigger);
std::string GetAnimationName(PrisonerFaceTrigger trigger);

} // namespace PrisonerAnimatorTriggerExtension
