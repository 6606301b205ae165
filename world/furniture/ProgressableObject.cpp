/*
 * Adds up work towards a total, shows the share done on an image and signals completion once.
 * Further work is ignored until RefreshProgress.
 */
#include "world/furniture/ProgressableObject.h"

#include "platform/canvas/Image.h"
#include "player/interaction/IInteractableObject.h"

void ProgressableObject::Init(IActionObject* actionObject, float totalWorkTime, float currentProgress) {
    _actionObject = actionObject;
    _totalWorkTime = totalWorkTime;
    // A total of 20 at progress 0.25 starts with 5 done.
    _currentWorkTime = totalWorkTime * currentProgress;
    _currentProgress = currentProgress;
    progressImage->SetFillAmount(currentProgress);
}

void ProgressableObject::IncreaseProgress(float workTime) {
    if (_isCompleted) return;
    _currentWorkTime += workTime;
    _currentProgress = _currentWorkTime / _totalWorkTime;
    progressImage->SetFillAmount(_currentProgress);
    if (_currentWorkTime < _totalWorkTime) return;
    // Set before the event, so work added by a listener is ignored, while a listener's
    // RefreshProgress still holds afterwards.
    _isCompleted = true;
    OnProgressCompleted();
    progressImage->SetFillAmount(0);
}

void ProgressableObject::RefreshProgress() {
    _isCompleted = false;
    _currentWorkTime = 0;
    _currentProgress = 0;
}
