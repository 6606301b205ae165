/// A prisoner's parcel, on its way to or from the post box.
#pragma once

#include "player/objects/PickableObject.h"

class GameObjectPool;
class Prisoner;

class Parcel final : public PickableObject {
public:
    /// A parcel comes from the pool hidden.
    void Init() override;
    void Init(Prisoner& owner, GameObjectPool& pool);

    /// None once he has been released.
    Prisoner* Owner() const { return _owner; }
    /// From now on only the post box takes it.
    void Disown() { _owner = nullptr; }
    void Deactivate();
    /// Back to the pool.
    void Collect();

private:
    /// Nothing tidies a parcel away, so one that comes to rest out of reach is put on the nearest floor.
    void EachPhysicsStep(float deltaTime) override;

    float _secondsAtRest = 0;
    Ref<Prisoner> _owner;
    Ref<GameObjectPool> _pool;
};
