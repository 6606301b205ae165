/// The light and the sky of the scene. Loading a scene resets them.
#pragma once

#include "platform/rendering/Material.h"

struct RenderSettings {
    static RenderSettings& Current();
    /// Blue with clouds. Its properties: "_Rotation" (degrees), "_Exposure" (1) and "_Tint" (white).
    static Material MakeSky();

    /// With none, `background` shows.
    Material sky = MakeSky();
    Color background = Color::Hex(0x27406B);

    /// Towards the key light.
    Vec3 lightDirection{0.46f, 0.74f, -0.49f};
    Color lightColor = Color::Hex(0xAEA592);
    /// What surfaces that face up and down get from all around.
    Color skyAmbient = Color::Hex(0xDADFEA);
    Color groundAmbient = Color::Hex(0xCBC1BC);

    /// Distant things fade towards it, fully at `hazeDistance` metres.
    Color haze = Color::Hex(0xD5ECF7);
    float hazeDistance = 190;
};
