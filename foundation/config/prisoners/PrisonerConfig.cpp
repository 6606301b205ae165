#include "foundation/config/prisoners/PrisonerConfig.h"

#include "foundation/config/Configs.h"

using Configs::ReadRange;

void PrisonerConfig::Members(JsonMembers& member) {
    ReadRange(member, "minThrowBallCount", minThrowBallCount, "maxThrowBallCount", maxThrowBallCount);
    member("movingDistance", movingDistance);
    Configs::ReadPositive(member, "movingSpeed", movingSpeed);
    ReadRange(member, "minIdleTime", minIdleTime, "maxIdleTime", maxIdleTime);
    ReadRange(member, "minSitingOnBenchTime", minSitingOnBenchTime, "maxSitingOnBenchTime", maxSitingOnBenchTime);
    ReadRange(member, "minPunchingBagCount", minPunchingBagCount, "maxPunchingBagCount", maxPunchingBagCount);
    member("delayBetweenAttacks", delayBetweenAttacks);
    ReadRange(member, "minLiftCount", minLiftCount, "maxLiftCount", maxLiftCount);
    ReadRange(member, "minPullUpCount", minPullUpCount, "maxPullUpCount", maxPullUpCount);
    ReadRange(member, "minDialogueRepliesCount", minDialogueRepliesCount, "maxDialogueRepliesCount",
              maxDialogueRepliesCount);
    ReadRange(member, "minPartyDialogueRepliesCount", minPartyDialogueRepliesCount, "maxPartyDialogueRepliesCount",
              maxPartyDialogueRepliesCount);
    ReadRange(member, "minTimeOutTimer", minTimeOutTimer, "maxTimeOutTimer", maxTimeOutTimer);
    ReadRange(member, "minReadingBookCount", minReadingBookCount, "maxReadingBookCount", maxReadingBookCount);
    ReadRange(member, "minPlayingGuitarCount", minPlayingGuitarCount, "maxPlayingGuitarCount", maxPlayingGuitarCount);
    ReadRange(member, "attackDistance", attackDistance, "chaseDistance", chaseDistance);
    member("attackCooldown", attackCooldown);
    member("restoreAfterDefeatTime", restoreAfterDefeatTime);
    member("destroyingTime", destroyingTime);
    ReadRange(member, "minWakeUpTime", minWakeUpTime, "maxWakeUpTime", maxWakeUpTime);
    ReadRange(member, "minIdleTimeAfterWakeUp", minIdleTimeAfterWakeUp, "maxIdleTimeAfterWakeUp",
              maxIdleTimeAfterWakeUp);
    member("maxObservationDistance", maxObservationDistance);
    ReadRange(member, "minSleepingTime", minSleepingTime, "maxSleepingTime", maxSleepingTime);
    ReadRange(member, "minPhoneTalkingCount", minPhoneTalkingCount, "maxPhoneTalkingCount", maxPhoneTalkingCount);
    ReadRange(member, "minCheeringInterval", minCheeringInterval, "maxCheeringInterval", maxCheeringInterval);
    ReadRange(member, "minDelayToTransitionPreparing", minDelayToTransitionPreparing, "maxDelayToTransitionPreparing",
              maxDelayToTransitionPreparing);
    member("trashCleaningTime", trashCleaningTime);
    ReadRange(member, "minDartThrowCount", minDartThrowCount, "maxDartThrowCount", maxDartThrowCount);
}
