/*
 * Reads the prisoners' tuning and holds each value to a range. Paired values go through ReadRange
 * with one upper limit for both, single values through ReadBounded from 0, and the speed through
 * ReadPositive. The limits come from Configs::Most and are chosen by unit: repeats, seconds,
 * metres or metres per second.
 */
#include "foundation/config/prisoners/PrisonerConfig.h"

#include "foundation/config/Configs.h"

using Configs::ReadBounded;
using Configs::ReadRange;
namespace Most = Configs::Most;

void PrisonerConfig::Members(JsonMembers& member) {
    // Both ends are read in one call, since neither can be checked against the other alone. The
    // maximum is left out of the draw, so the defaults 2 and 5 give 2, 3 or 4 throws.
    ReadRange(member, "minThrowBallCount", minThrowBallCount, "maxThrowBallCount", maxThrowBallCount, Most::Repeats);
    ReadBounded(member, "movingDistance", movingDistance, 0.0f, Most::Metres);
    // The field starts at 0, which is not a positive speed, so the record has to supply one.
    Configs::ReadPositive(member, "movingSpeed", movingSpeed, Most::MetresPerSecond);
    ReadRange(member, "minIdleTime", minIdleTime, "maxIdleTime", maxIdleTime, Most::PlaySeconds);
    ReadRange(member, "minSitingOnBenchTime", minSitingOnBenchTime, "maxSitingOnBenchTime", maxSitingOnBenchTime,
              Most::PlaySeconds);
    ReadRange(member, "minPunchingBagCount", minPunchingBagCount, "maxPunchingBagCount", maxPunchingBagCount,
              Most::Repeats);
    // 0 is allowed and means no pause between punches.
    ReadBounded(member, "delayBetweenAttacks", delayBetweenAttacks, 0.0f, Most::PlaySeconds);
    ReadRange(member, "minLiftCount", minLiftCount, "maxLiftCount", maxLiftCount, Most::Repeats);
    ReadRange(member, "minPullUpCount", minPullUpCount, "maxPullUpCount", maxPullUpCount, Most::Repeats);
    ReadRange(member, "minDialogueRepliesCount", minDialogueRepliesCount, "maxDialogueRepliesCount",
              maxDialogueRepliesCount, Most::Repeats);
    ReadRange(member, "minPartyDialogueRepliesCount", minPartyDialogueRepliesCount, "maxPartyDialogueRepliesCount",
              maxPartyDialogueRepliesCount, Most::Repeats);
    ReadRange(member, "minTimeOutTimer", minTimeOutTimer, "maxTimeOutTimer", maxTimeOutTimer, Most::PlaySeconds);
    ReadRange(member, "minReadingBookCount", minReadingBookCount, "maxReadingBookCount", maxReadingBookCount,
              Most::Repeats);
    ReadRange(member, "minPlayingGuitarCount", minPlayingGuitarCount, "maxPlayingGuitarCount", maxPlayingGuitarCount,
              Most::Repeats);
    // These are two separate settings, read as one range: the attack distance is the lower end and
    // the chase distance the upper. The defaults 1 and 10 fit; 12 and 10 would not.
    ReadRange(member, "attackDistance", attackDistance, "chaseDistance", chaseDistance, Most::Metres);
    ReadBounded(member, "attackCooldown", attackCooldown, 0.0f, Most::PlaySeconds);
    ReadBounded(member, "restoreAfterDefeatTime", restoreAfterDefeatTime, 0.0f, Most::PlaySeconds);
    ReadBounded(member, "destroyingTime", destroyingTime, 0.0f, Most::PlaySeconds);
    ReadRange(member, "minWakeUpTime", minWakeUpTime, "maxWakeUpTime", maxWakeUpTime, Most::PlaySeconds);
    ReadRange(member, "minIdleTimeAfterWakeUp", minIdleTimeAfterWakeUp, "maxIdleTimeAfterWakeUp",
              maxIdleTimeAfterWakeUp, Most::PlaySeconds);
    ReadBounded(member, "maxObservationDistance", maxObservationDistance, 0.0f, Most::Metres);
    // Unlike a count, a drawn time may reach its maximum, so the defaults span 30 to 50 seconds
    // with 50 included.
    ReadRange(member, "minSleepingTime", minSleepingTime, "maxSleepingTime", maxSleepingTime, Most::PlaySeconds);
    ReadRange(member, "minPhoneTalkingCount", minPhoneTalkingCount, "maxPhoneTalkingCount", maxPhoneTalkingCount,
              Most::Repeats);
    ReadRange(member, "minCheeringInterval", minCheeringInterval, "maxCheeringInterval", maxCheeringInterval,
              Most::PlaySeconds);
    ReadRange(member, "minDelayToTransitionPreparing", minDelayToTransitionPreparing, "maxDelayToTransitionPreparing",
              maxDelayToTransitionPreparing, Most::PlaySeconds);
    ReadBounded(member, "trashCleaningTime", trashCleaningTime, 0.0f, Most::PlaySeconds);
    ReadRange(member, "minDartThrowCount", minDartThrowCount, "maxDartThrowCount", maxDartThrowCount, Most::Repeats);
}
