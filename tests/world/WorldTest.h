/// The game scene, with short cuts to what the world's tests would otherwise have to play for.
#pragma once

#include "tests/fixtures/GameTest.h"

class BuildPin;
class IInteractableObject;

class WorldTest : public GameTest {
protected:
    /// Starts a game whose save has every building of the first `levels` levels.
    void StartGameAtLevel(int levels);
    BuildPin& PinOf(const std::string& buildingId);
    /// Through the pin, the popover and the whole cinematic.
    void Buy(const std::string& buildingId);
    bool Offers(IInteractableObject& thing);
    /// Runs its one command.
    void Use(IInteractableObject& thing);
    /// Waits for the advertisement, and for its end or not.
    void WatchAd(bool toTheEnd = true);
    void PutPlayerAt(Vec3 position, float yaw = 0);
};
