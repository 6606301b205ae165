/*
 * Turns a hand trigger or a reported moment into its text name, and picks the trigger that suits
 * the way an object is held. The names come from two tables indexed by enumeration value, so the
 * header's enumerations and these tables must change together. The six getters at the end share
 * one path: `holdingInHandType` selects a row of optional triggers, the getter selects one field
 * of it, and an empty field becomes an exception. Nothing here keeps state, so calls may come in
 * any order.
 */
#include "player/hands/HandAnimatorTrigger.h"

#include "player/objects/PickableObject.h"

namespace {

// Both in the order of their enumerations.
constexpr std::array<std::string_view, 64> AnimationNames = {"Hands_Button-Press",
                                                             "Fill_Tray",
                                                             "Give_Ball",
                                                             "Give_Book",
                                                             "Give_Bucket-Mop",
                                                             "Give_Cloth",
                                                             "Give_Guitar",
                                                             "Give_Toilet-Paper_Medicine",
                                                             "Give_Tray",
                                                             "Hands_Down",
                                                             "Hands_Idle",
                                                             "Hands_Running",
                                                             "Hands_Up",
                                                             "Hide_Bit",
                                                             "Hit-2_Bit",
                                                             "Hit_Bit",
                                                             "Idle_Ball",
                                                             "Idle_Bit",
                                                             "Idle_Book",
                                                             "Idle_Bucket-Mop",
                                                             "Idle_Cloth",
                                                             "Idle_Guitar",
                                                             "Idle_Toilet-Paper_Medicine",
                                                             "Idle_Tray",
                                                             "Hands_Lever-Down",
                                                             "Hands_Lever-Up",
                                                             "Run_Ball",
                                                             "Run_Bit",
                                                             "Run_Book",
                                                             "Run_Bucket-Mop",
                                                             "Run_Cloth",
                                                             "Run_Guitar",
                                                             "Run_Toilet-Paper_Medicine",
                                                             "Run_Tray",
                                                             "Take_Ball",
                                                             "Take_Bit",
                                                             "Take_Book",
                                                             "Take_Bucket-Mop",
                                                             "Take_Cloth",
                                                             "Take_Guitar",
                                                             "Take_Toilet-Paper_Medicine",
                                                             "Take_Tray",
                                                             "Throw_Ball",
                                                             "Throw_Book",
                                                             "Throw_Bucket-Mop",
                                                             "Throw_Cloth",
                                                             "Throw_Guitar",
                                                             "Throw_Toilet-Paper_Medicine",
                                                             "Throw_Tray",
                                                             "Press_Ball",
                                                             "Press_Book",
                                                             "Press_Bucket_Mop",
                                                             "Press_Cloth",
                                                             "Press_Guitar",
                                                             "Press_Paper_Medicine",
                                                             "Press_Tray",
                                                             "Cant_Applied",
                                                             "Press_Bit",
                                                             "Idle_Glasses",
                                                             "Run_Glasses",
                                                             "Take_Glasses",
                                                             "Throw_Glasses",
                                                             "Press_Glasses",
                                                             "Give_Glasses"};
// The size is written out in both tables, so one name too many fails to compile, while one too few
// silently leaves an empty view at the end. A new member needs its name at the matching position
// and a larger size.
constexpr std::array<std::string_view, 7> EventNames = {"Fill Tray", "Pick Up",          "Give", "Attack", "Interact",
                                                        "Throw",     "Ready To Take Bit"};

// The clips for one way of holding; an empty optional means that there is no such clip. The rows
// below are filled by position and all six fields share one type, so a swapped pair would compile
// and play the wrong clip.
struct HoldTriggers {
    std::optional<HandAnimatorTrigger> take, give, toss, idle, run, press;
};

HoldTriggers TriggersOf(HoldingInHandType type) {
    using enum HandAnimatorTrigger;
    switch (type) {
        // By position this reads take, give, toss, idle, run, press. The enumeration groups its
        // families in another order, so a row cannot be copied from there as it stands.
        case HoldingInHandType::Book: return {TakeBook, GiveBook, ThrowBook, IdleBook, RunBook, PressBook};
        case HoldingInHandType::Guitar:
            return {TakeGuitar, GiveGuitar, ThrowGuitar, IdleGuitar, RunGuitar, PressGuitar};
        case HoldingInHandType::Ball: return {TakeBall, GiveBall, ThrowBall, IdleBall, RunBall, PressBall};
        case HoldingInHandType::Paper:
            return {TakePaperOrMedicine, GivePaperOrMedicine, ThrowPaperOrMedicine,
                    IdlePaperOrMedicine, RunPaperOrMedicine,  PressPaperOrMedicine};
        case HoldingInHandType::CleanUpTools:
            return {TakeCleanUpTool, GiveCleanUpTool, ThrowCleanUpTool,
                    IdleCleanUpTool, RunCleanUpTool,  PressCleanUpTool};
        case HoldingInHandType::Tray: return {TakeTray, GiveTray, ThrowTray, IdleTray, RunTray, PressTray};
        case HoldingInHandType::Clothes: return {TakeCloth, GiveCloth, ThrowCloth, IdleCloth, RunCloth, PressCloth};
        case HoldingInHandType::Glasses:
            return {TakeGlasses, GiveGlasses, ThrowGlasses, IdleGlasses, RunGlasses, PressGlasses};
        // A weapon has its loops and a press clip, but the first three fields are empty and their
        // getters throw. `TakeBit` and `HideBit` exist as triggers, yet no row holds them, so
        // these getters never return them.
        case HoldingInHandType::Weapon: return {{}, {}, {}, IdleBit, RunBit, PressBit};
    }
    // Reached for a holding type without a case above. All six fields are then empty, so every
    // getter throws for such an object until the type gets its own row.
    return {};
}

// The one path behind the six getters. `family` is a pointer to a member of `HoldTriggers` and
// says which field to read, while `familyName` goes only into the message, so each getter must
// keep the two in step.
HandAnimatorTrigger TriggerOf(const PickableObject& object, std::optional<HandAnimatorTrigger> HoldTriggers::*family,
                              std::string_view familyName) {
    // The optional is copied out of the temporary row and then tested. A book with
    // `&HoldTriggers::idle` gives `IdleBook`; a weapon with `&HoldTriggers::take` finds an empty
    // field and goes on to the throw below.
    if (const auto trigger = TriggersOf(object.holdingInHandType).*family) return *trigger;
    throw std::invalid_argument(
        fmt::format("No {} trigger specified for {} object type", familyName, object.ToString()));
}

} // namespace

std::string HandAnimatorTriggerExtension::GetAnimationName(HandAnimatorTrigger trigger) {
    // The cast to an unsigned type turns a negative value into a huge one, so the single
    // comparison below covers both ends of the range. `GiveBall`, the third member, reads the
    // third entry, `Give_Ball`.
    const auto index = static_cast<std::size_t>(trigger);
    return std::string(index < AnimationNames.size() ? AnimationNames[index] : "");
}

// The view points at a string literal, so it stays valid for the whole run. A value out of range
// throws here, where `GetAnimationName` gives an empty text instead.
std::string_view HandAnimatorTriggerExtension::GetEventName(HandAnimationEvent animationEvent) {
    const auto index = static_cast<std::size_t>(animationEvent);
    if (index >= EventNames.size()) throw std::out_of_range("animationEvent");
    return EventNames[index];
}

HandAnimatorTrigger PickableObjectTriggerExtensions::GetTakeTrigger(const PickableObject& object) {
    return TriggerOf(object, &HoldTriggers::take, "take");
}

HandAnimatorTrigger PickableObjectTriggerExtensions::GetGiveTrigger(const PickableObject& object) {
    return TriggerOf(object, &HoldTriggers::give, "give");
}

// The field is called `toss` because `throw` is a keyword of the language; the message still says
// throw.
HandAnimatorTrigger PickableObjectTriggerExtensions::GetThrowTrigger(const PickableObject& object) {
    return TriggerOf(object, &HoldTriggers::toss, "throw");
}

// A weapon has this trigger, `IdleBit`, so the lookup also works while a weapon is the held
// object.
HandAnimatorTrigger PickableObjectTriggerExtensions::GetIdleTrigger(const PickableObject& object) {
    return TriggerOf(object, &HoldTriggers::idle, "idle");
}

HandAnimatorTrigger PickableObjectTriggerExtensions::GetMovingTrigger(const PickableObject& object) {
    return TriggerOf(object, &HoldTriggers::run, "moving");
}

HandAnimatorTrigger PickableObjectTriggerExtensions::GetPressTrigger(const PickableObject& object) {
    return TriggerOf(object, &HoldTriggers::press, "press");
}
