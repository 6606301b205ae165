/// A bar that fills with work until it is complete.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class IActionObject;
class Image;

class ProgressableObject final : public Component {
public:
    Required<Image> progressImage{"progressImage"};

    Event<> OnProgressCompleted;

    float CurrentProgress() const { return _currentProgress; }
    IActionObject* ActionObject() const { return _actionObject; }
    bool IsCompleted() const { return _isCompleted; }

    void Init(IActionObject* actionObject, float totalWorkTime, float currentProgress);
    void IncreaseProgress(float workTime);
    /// Starts over, leaving the image as it is.
    void RefreshProgress();

private:
    Ref<IActionObject> _actionObject;
    float _totalWorkTime = 0;
    float _currentWorkTime = 0;
    float _currentProgress = 0;
    bool _isCompleted = false;
};
