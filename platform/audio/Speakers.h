/// Makes the scene's sounds audible. It only reads the scene, so a game is the same with it and without it.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/Math.h"

class Speakers {
public:
    enum class Output { SoundCard, Memory };

    /// On a machine with no sound device it is silent.
    explicit Speakers(Output output = Output::SoundCard);
    ~Speakers();

    /// After each frame.
    void Update();
    /// For `Output::Memory`: the next samples, left and right.
    std::vector<Vec2> Listen(float seconds);

private:
    struct Device;

    std::unique_ptr<Device> _device;
};
