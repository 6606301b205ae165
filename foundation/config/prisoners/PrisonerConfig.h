/// The behaviour tuning that every prisoner shares.
#pragma once

class JsonMembers;

/// Times are in seconds and distances in metres. A drawn count never reaches its maximum; a drawn time may.
struct PrisonerConfig {
    int minThrowBallCount = 2, maxThrowBallCount = 5;
    /// How far he looks for a free standing point or seat.
    float movingDistance = 15;
    float movingSpeed = 0;
    float minIdleTime = 0, maxIdleTime = 0;
    float minSitingOnBenchTime = 5, maxSitingOnBenchTime = 10;
    int minPunchingBagCount = 2, maxPunchingBagCount = 5;
    /// Between two punches at the bag.
    float delayBetweenAttacks = 1;
    int minLiftCount = 2, maxLiftCount = 5;
    int minPullUpCount = 2, maxPullUpCount = 5;
    int minDialogueRepliesCount = 2, maxDialogueRepliesCount = 5;
    int minPartyDialogueRepliesCount = 5, maxPartyDialogueRepliesCount = 10;
    /// Of a chat circle's dialogue.
    float minTimeOutTimer = 10, maxTimeOutTimer = 20;
    int minReadingBookCount = 2, maxReadingBookCount = 5;
    int minPlayingGuitarCount = 2, maxPlayingGuitarCount = 5;
    float chaseDistance = 10;
    float attackDistance = 1;
    float attackCooldown = 3;
    float restoreAfterDefeatTime = 3;
    /// How long a released prisoner stands in the exit corridor.
    float destroyingTime = 5;
    float minWakeUpTime = 1, maxWakeUpTime = 4;
    float minIdleTimeAfterWakeUp = 0.5f, maxIdleTimeAfterWakeUp = 1.5f;
    float maxObservationDistance = 5;
    float minSleepingTime = 30, maxSleepingTime = 50;
    int minPhoneTalkingCount = 2, maxPhoneTalkingCount = 5;
    float minCheeringInterval = 2, maxCheeringInterval = 10;
    float minDelayToTransitionPreparing = 0, maxDelayToTransitionPreparing = 0;
    /// For each piece.
    float trashCleaningTime = 0.8f;
    int minDartThrowCount = 0, maxDartThrowCount = 0;

    void Members(JsonMembers& member);
};
