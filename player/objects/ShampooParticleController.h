/// Makes a shampoo sparkle while it can be taken.
#pragma once

#include "player/objects/Supplies.h"

class ParticleEmitter;

class ShampooParticleController final : public Component, public IPickableObjectStateObserver {
public:
    Required<ParticleEmitter> particles{"particles"};
    Required<Shampoo> shampoo{"shampoo"};

    void PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) override;

private:
    void WhenCreated() override;
};
