/// One helping of food. Thrown away, it goes back to the pool after a while.
#pragma once

#include "player/objects/PickableObject.h"

enum class FoodType;

class Food final : public PickableObject {
public:
    float timeToDestroy = 20;
    FoodType foodType{};

    void SetFoodType(FoodType type) { foodType = type; }

    /// It sets no state.
    void Init() override;
    void Dispose() override;
    void OnPicked() override;
    void Throw(Vec3 direction) override;

private:
    void EachFrame(float deltaTime) override;
    void ResetTimer();

    bool _isDropped = false;
    float _timer = timeToDestroy;
};
