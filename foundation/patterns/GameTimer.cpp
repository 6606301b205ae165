/*
 * Adds up frame time for each playing timer and tells the handlers when its whole number of ticks
 * grows. The public calls find a timer by key and change its state; `EachFrame` does the counting,
 * and `Tell` passes the news on.
 */
#include "foundation/patterns/GameTimer.h"

#include <stdexcept>

void GameTimer::WhenCreated() {
    // Collected once, so a handler added to the object later is not told.
    for (IPlayfieldTimerHandler* handler : Node().FindAll<IPlayfieldTimerHandler>()) _handlers.emplace_back(handler);
}

void GameTimer::AddTimer(const std::string& key, std::any parameter) {
    // For a key in use, the old timer keeps its parameter and its time.
    if (!FindTimer(key)) _timers.Add(std::make_shared<TimerData>(TimerData{key, std::move(parameter)}));
}

bool GameTimer::ContainsTimerWithKey(const std::string& key) const {
    return FindTimer(key) != nullptr;
}

void GameTimer::RemoveTimer(const std::string& key) {
    // The timer is looked up once, before the walk. An unknown key gives null, which matches no
    // stored timer.
    _timers.RemoveIf([removed = FindTimer(key)](const auto& timer) { return timer.get() == removed; });
}

void GameTimer::Play(const std::string& key) {
    Timer(key).isPlaying = true;
    Tell(Timer(key));
}

void GameTimer::PlayAll() {
    for (const auto& timer : _timers.Items()) Play(timer->key);
}

void GameTimer::Pause(const std::string& key) {
    // Time and last tick stay, so a later `Play` tells the same tick again and counts on from
    // there.
    Timer(key).isPlaying = false;
}

void GameTimer::Stop(const std::string& key) {
    TimerData& timer = Timer(key);
    timer.isPlaying = false;
    timer.totalTime = 0;
    // Lies below 0, so that tick 0 counts as new in the first frame after the next `Play`, which
    // itself passes on the -1. A newly added timer starts at 0 instead.
    timer.lastTick = -1;
}

void GameTimer::Restart(const std::string& key) {
    Stop(key);
    Play(key);
}

int GameTimer::TicksNumberForTimer(const std::string& key) const {
    return Timer(key).Ticks();
}

void GameTimer::EachFrame(float deltaTime) {
    // `Items` returns a copy that shares the timers, so a handler can add or remove some during
    // the walk.
    for (const auto& timer : _timers.Items()) {
        if (!timer->isPlaying) continue;
        timer->totalTime += deltaTime;
        // A long frame is told once, with the latest tick: from 0.9 seconds, a frame of 2.3 gives
        // 3.2, so the handlers hear 3 and never 1 or 2.
        if (timer->Ticks() <= timer->lastTick) continue;
        // Stored before the call, as `Tell` reads the tick from here.
        timer->lastTick = timer->Ticks();
        Tell(*timer);
    }
}

TimerData* GameTimer::FindTimer(const std::string& key) const {
    const auto* found = _timers.Find([&](const auto& timer) { return timer->key == key; });
    return found ? found->get() : nullptr;
}

TimerData& GameTimer::Timer(const std::string& key) const {
    if (TimerData* timer = FindTimer(key)) return *timer;
    throw std::out_of_range("There is no timer with the key " + key);
}

void GameTimer::Tell(TimerData timer) {
    for (IPlayfieldTimerHandler* handler : _handlers) {
        // Passes over a handler that has been destroyed since it was collected.
        if (handler) handler->TimerTicked(*this, timer.key, timer.parameter, timer.lastTick);
    }
}
