/// How fast the icons of a flight scatter before they are drawn to their counter.
#pragma once

struct PlayerResourceAnimationParameters {
    float minStartSpeed = 2;
    float maxStartSpeed = 3;

    static PlayerResourceAnimationParameters GenerateDefaultParameters() { return {}; }
};
