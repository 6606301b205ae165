/*
 * Joins a box and two mirrored grips, then lays two discs 0.002 above the box's top, so they show.
 */
#include "content/items/GamePadModel.h"

#include "platform/modelling/MeshBuilder.h"

void Content::GamePadModel(MeshBuilder& m) {
    m.Paint(0x4A90D9).Box({}, {0.22f, 0.04f, 0.1f}, 0.015f).MirrorX([&] {
        m.Capsule({0.085f, 0, 0}, {0.11f, -0.01f, -0.07f}, 0.028f, 5);
    });
    m.Paint(0xE5484D).Disc({0.06f, 0.022f, 0.01f}, 0.018f).Paint(0xFFC93C).Disc({-0.06f, 0.022f, 0.01f}, 0.018f);
}
