/// A wall clock that starts at the device's local time. Its hands turn about their z axes.
#pragma once

#include "platform/scene/Component.h"

namespace Utils {

class Clock final : public Component {
public:
    Required<SceneObject> minuteHandContainer{"minuteHandContainer"};
    Required<SceneObject> hourHandContainer{"hourHandContainer"};
    /// Its seconds to one of the game's.
    float scale = 1;

    void AddMinutes(int minutes) { _currentTime += minutes * 60.0; }
    void AddHours(int hours) { AddMinutes(hours * 60); }
    void Add15Minutes() { AddMinutes(15); }
    void Add1Hour() { AddHours(1); }
    void Add3Hours() { AddHours(3); }

private:
    void WhenStarted() override;
    void EachFrame(float deltaTime) override;

    /// Seconds since midnight.
    double _currentTime = 0;
};

} // namespace Utils
