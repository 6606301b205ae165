/// Named timers that tell the handlers on their own scene object of each whole second.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "foundation/patterns/SlotList.h"
#include "platform/scene/Component.h"

class GameTimer;

struct TimerData {
    std::string key;
    /// Handed back to the handlers.
    std::any parameter;
    bool isPlaying = false;
    float totalTime = 0;
    float tickTime = 1;
    int lastTick = 0;

    int Ticks() const { return static_cast<int>(totalTime / tickTime); }
};

class IPlayfieldTimerHandler {
public:
    virtual ~IPlayfieldTimerHandler() = default;

    virtual void TimerTicked(GameTimer& timer, const std::string& key, const std::any& parameter, int tick) = 0;
};

/// Running a timer that was never added throws.
class GameTimer final : public Component {
public:
    /// Stopped. Nothing happens if the key is taken.
    void AddTimer(const std::string& key, std::any parameter = {});
    bool ContainsTimerWithKey(const std::string& key) const;
    void RemoveTimer(const std::string& key);

    /// Tells the handlers of the latest tick at once.
    void Play(const std::string& key);
    void PlayAll();
    void Pause(const std::string& key);
    void Stop(const std::string& key);
    void Restart(const std::string& key);
    int TicksNumberForTimer(const std::string& key) const;

protected:
    void WhenCreated() override;

private:
    void EachFrame(float deltaTime) override;
    TimerData* FindTimer(const std::string& key) const;
    TimerData& Timer(const std::string& key) const;
    /// Of a copy, as a handler may remove the timer.
    void Tell(TimerData timer);

    SlotList<std::shared_ptr<TimerData>> _timers;
    std::vector<Ref<IPlayfieldTimerHandler>> _handlers;
};
