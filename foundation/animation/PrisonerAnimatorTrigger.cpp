/*
 * Turns the body and face triggers into the strings that the animator knows, by using the
 * enumeration's value as an index into a table. Each table must therefore follow its enumeration
 * member by member. The names cannot be derived from the members by adding spaces, as `HeadHurt`
 * is "Head Hurts" and `Open` is "Face Mouse Open". The assertion on the body table compares only
 * its length with the last member, so two swapped names would still compile. A member added after
 * `Showering` needs the assertion to name it instead.
 */
#include "foundation/animation/PrisonerAnimatorTrigger.h"

#include "foundation/animation/TriggerNames.h"

namespace {

// clang-format off
constexpr const char* BodyNames[] = {
    "Idle 0", "Moving", "Standing", "Sit Down In Bench", "Siting In Bench", "Stand Up From Bench", "Read Book",
    "Leave Book", "Play Guitar", "Leave Guitar", "Yes", "Super", "Bravo", "Speaking 0", "Listening", "Stomach Hurt",
    "Stomach Hurt End", "Take Medicine", "To Combat", "Punching Bag", "Throw Ball", "Pick Up Ball", "Dribble",
    "Lie Down For Barbell", "Take Off Barbell", "Stand Up From Barbell", "Push Up Barbell", "Return Barbell",
    "Bars Jump", "Bars Jump Off", "Pull Up Bars", "Bar Jump", "Bar Jump Off", "Pull Up Bar", "Ball Expectation",
    "Moving With Tray", "Sit Down For Table", "Leave Tray", "Eating", "Stand Up From Table", "Combat Idle",
    "Combat Moving", "Combat Defeat", "Combat Restore", "Slap Attack", "Body Attack", "Right Hand Attack",
    "Series Attack 1", "Series Attack 2", "Slap Impact", "Body Impact", "Head Impact", "Clean Floor",
    "Toilet Sit Down", "Toilet Sitting", "Toilet Stand Up", "Toilet Idle", "Toilet Idle 2", "Give Parcel", "Laying 1",
    "Laying 2", "Laying 3", "Wake Up 1", "Wake Up 2", "Wake Up 3", "Wake Up 1 Mirror", "Wake Up 2 Mirror",
    "Wake Up 3 Mirror", "Lay Down 1", "Lay Down 2", "Lay Down 3", "Lay Down 1 Mirror", "Lay Down 2 Mirror",
    "Lay Down 3 Mirror", "Idle 1", "Speaking 1", "Speaking 2", "Speaking 3", "Speaking 4", "Speaking 5", "Speaking 6",
    "Duel Reaction 0", "Duel Reaction 1", "Duel Reaction 2", "Duel Reaction 3", "Cheering 0", "Cheering 1",
    "Cheering 2", "Cheering 3", "Leg Attack 1", "Leg Attack 2", "Leg Attack 3", "Leg Attack 4", "Bulling TakeHit 1",
    "Bulling TakeHit 2", "Bulling TakeHit 3", "Bulling Sitting", "Phone Take", "Phone Talk", "Phone Put Down",
    "Working Microchips", "Pee", "Toilet Pee Idle", "Working Sawmill", "Working Metal", "Working Plastic",
    "No Shaking Head", "No With Finger", "Drunk Crawl", "Drunk Fall", "Drunk Standing", "Fire Burp", "Drunk Stand Up",
    "Head Hurts", "Take Object", "Shave", "Gaming", "Film Claping", "Film Pointing", "Film Pointing 2",
    "Film Sitting", "Film Waving", "Film Yell", "Throw Dart", "Nod", "Showering"};
// clang-format on
static_assert(std::size(BodyNames) == static_cast<std::size_t>(PrisonerAnimatorTrigger::Showering) + 1);

// No assertion guards this table, so a new face needs its name added here by hand, at the same
// position: `Suffering` is 3 and finds "Face Suffering".
constexpr const char* FaceNames[] = {"Face Speaking",  "Face Mouse Open",       "Face Thankful",
                                     "Face Suffering", "Face Bare Teeth Start", "Face Bare Teeth End"};

} // namespace

// `TriggerPlayer` compares such a name with the text of the clip's completion event, so the
// spelling has to match there too.
std::string PrisonerAnimatorTriggerExtension::GetAnimationName(PrisonerAnimatorTrigger trigger) {
    return TriggerName(BodyNames, static_cast<int>(trigger));
}

// The same lookup in the face table, where 0 is "Face Speaking" and not "Idle 0".
std::string PrisonerAnimatorTriggerExtension::GetAnimationName(PrisonerFaceTrigger trigger) {
    return TriggerName(FaceNames, static_cast<int>(trigger));
}
