/// How often fights break out.
#pragma once

class JsonMembers;

struct FightTaskGenerationConfig {
    /// Completed tasks between two fights; the maximum is exclusive.
    int minTaskToGeneration = 3;
    int maxTaskToGeneration = 7;
    /// Seconds.
    float minDelayBeforeStart = 3;
    float maxDelayBeforeStart = 6;

    void Members(JsonMembers& member);
};
