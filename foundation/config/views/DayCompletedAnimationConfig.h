/// The pace of the day's summary, in seconds.
#pragma once

class JsonMembers;

struct DayCompletedAnimationConfig {
    float viewSpawnDelay = 0.15f;
    float columnHeaderDelay = 0.5f;

    void Members(JsonMembers& member);
};
