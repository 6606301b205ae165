/*
 * Counts scaled seconds from the local time and turns them into two hand angles each frame.
 */
#include "foundation/components/Clock.h"

#include "platform/core/Time.h"

void Utils::Clock::WhenStarted() {
    const DateTime now = Time::Local();
    _currentTime = now.hour * 3600 + now.minute * 60 + now.second;
}

void Utils::Clock::EachFrame(float deltaTime) {
    _currentTime += deltaTime * scale;
    // The count is never wrapped, so the 12-hour dial is applied here. 15:30 is 930 minutes, which
    // leaves 210: the hands turn by -180 and -105 degrees.
    const auto minutes = static_cast<float>(std::fmod(std::floor(_currentTime) / 60, 12 * 60));
    minuteHandContainer->SetLocalEulerAngles({0, 0, -std::fmod(minutes, 60.0f) * 6});
    hourHandContainer->SetLocalEulerAngles({0, 0, -minutes / 60 * 30});
}
