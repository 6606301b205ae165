/*
 * Steadying the eyes sets their movement to zero, and easing them restores the amount read in
 * Init, so Init must run first.
 */
#include "characters/body/EyesController.h"

#include "platform/animation/EyeAnimator.h"

void EyesController::Init() {
    _movingEyesSpeed = animator->MovementAmount();
}

void EyesController::SetEyesClosed(bool isClosed) {
    animator->SetMinimumOpenness(isClosed ? 0.0f : 1.0f);
}

void EyesController::SetEyesConcentrated(bool isConcentrated) {
    animator->SetMovementAmount(isConcentrated ? 0.0f : _movingEyesSpeed);
}
