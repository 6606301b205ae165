/// The clips of the first-person hands, and the moments that they report.
#pragma once

#include <string_view>

#include "platform/core/NamedEnum.h"

class PickableObject;

NAMED_ENUM(HandAnimationEvent, FillTray, PickUpObject, GiveObject, Attack, Interact, Throw, ReadyToTakeBit);

NAMED_ENUM(HandAnimatorTrigger, ButtonPress, FillTray, GiveBall, GiveBook, GiveCleanUpTool, GiveCloth, GiveGuitar,
           GivePaperOrMedicine, GiveTray, HandsDown, HandsIdle, HandsMoving, HandsUp, HideBit, Hit2Bit, HitBit,
           IdleBall, IdleBit, IdleBook, IdleCleanUpTool, IdleCloth, IdleGuitar, IdlePaperOrMedicine, IdleTray,
           LeverDown, LeverUp, RunBall, RunBit, RunBook, RunCleanUpTool, RunCloth, RunGuitar, RunPaperOrMedicine,
           RunTray, TakeBall, TakeBit, TakeBook, TakeCleanUpTool, TakeCloth, TakeGuitar, TakePaperOrMedicine, TakeTray,
           ThrowBall, ThrowBook, ThrowCleanUpTool, ThrowCloth, ThrowGuitar, ThrowPaperOrMedicine, ThrowTray, PressBall,
           PressBook, PressCleanUpTool, PressCloth, PressGuitar, PressPaperOrMedicine, PressTray, CantApplied, PressBit,
           IdleGlasses, RunGlasses, TakeGlasses, ThrowGlasses, PressGlasses, GiveGlasses);

namespace HandAnimatorTriggerExtension {

/// The animator's name for the trigger; empty for a value that is no member.
std::string GetAnimationName(HandAnimatorTrigger trigger);
/// For the log. Throws for a value that is no member.
std::string_view GetEventName(HandAnimationEvent animationEvent);

} // namespace HandAnimatorTriggerExtension

/// The trigger of each family for the way an object is held. They throw when there is none: a weapon is not taken,
/// given or thrown.
namespace PickableObjectTriggerExtensions {

HandAnimatorTrigger GetTakeTrigger(const PickableObject& object);
HandAnimatorTrigger GetGiveTrigger(const PickableObject& object);
HandAnimatorTrigger GetThrowTrigger(const PickableObject& object);
HandAnimatorTrigger GetIdleTrigger(const PickableObject& object);
HandAnimatorTrigger GetMovingTrigger(const PickableObject& object);
HandAnimatorTrigger GetPressTrigger(const PickableObject& object);

} // namespace PickableObjectTriggerExtensions
