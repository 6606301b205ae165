/// How much a prisoner orders at the kitchen, and how fast he eats.
#pragma once

class JsonMembers;

struct WishConfig {
    /// Excluded from the draw.
    int maxFoodCount = 0;
    float eatingOneFoodTime = 0;

    void Members(JsonMembers& member);
};
