/*
 * Drops both drags together with any pending run or jump wish.
 */
#include "platform/firstperson/MobilePlayerInputHandler.h"

void MobilePlayerInputHandler::ResetInput() {
    joystick->Release();
    lookArea->Release();
    _isRunning = _wantsJump = false;
}
