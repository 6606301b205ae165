/*
 * Ties the particles to the shampoo's state: they play in `Ready` and `Leaved`, and in the other
 * states they stop and those already emitted are cleared.
 */
#include "player/objects/ShampooParticleController.h"

#include "platform/particles/ParticleEmitter.h"

void ShampooParticleController::WhenCreated() {
    shampoo->AddStateObserver(this);
}

void ShampooParticleController::PickableObjectStateChanged(PickableObject&, CollectableObjectState state) {
    if (state == CollectableObjectState::Ready || state == CollectableObjectState::Leaved) {
        particles->Play();
    } else {
        particles->StopAndClear();
    }
}
