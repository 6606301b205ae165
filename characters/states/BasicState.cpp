/*
 * Runs a state's tick and countdown through one subscription to the frame update, held only while
 * either is wanted.
 */
#include "characters/states/BasicState.h"

#include "foundation/patterns/UpdateHandler.h"

void StateCore::StartTicking() {
    _isTicking = true;
    RefreshSubscription();
}

void StateCore::StopTicking() {
    _isTicking = false;
    RefreshSubscription();
}

void StateCore::StartCountdown(float seconds, Callback<> onElapsed) {
    _secondsLeft = seconds;
    _onElapsed = std::move(onElapsed);
    _isCounting = true;
    RefreshSubscription();
}

void StateCore::StopCountdown() {
    _isCounting = false;
    RefreshSubscription();
}

void StateCore::StopAll() {
    StopTicking();
    StopCountdown();
    Stop();
}

void StateCore::OnUpdate(float deltaTime) {
    // A tick started by the countdown's callback waits for the next frame, and one stopped by it
    // does not run in this frame.
    const bool wasTicking = _isTicking;
    if (_isCounting && (_secondsLeft -= deltaTime) <= 0) {
        // Cleared before the callback, so that the callback can start a new countdown. With 0.02
        // seconds left and a frame of 0.03, the rest is -0.01 and it fires now.
        StopCountdown();
        _onElapsed();
    }
    if (wasTicking && _isTicking) Tick(deltaTime);
}

void StateCore::RefreshSubscription() {
    const bool isWanted = _isTicking || _isCounting;
    // Repeated starts and stops end here, so the handler is never added twice.
    if (isWanted == _isSubscribed) return;
    _isSubscribed = isWanted;
    if (isWanted) {
        UpdateHandler::OnUpdate += {this, &StateCore::OnUpdate};
    } else {
        UpdateHandler::OnUpdate -= {this, &StateCore::OnUpdate};
    }
}
