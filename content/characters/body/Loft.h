/// An upright, rounded shape given by its cross-sections: a trunk, a limb or a head.
#pragma once

#include <vector>

#include "platform/modelling/MeshBuilder.h"

namespace Content {

struct Loft {
    struct Section {
        float y, halfWidth, halfDepth;
        float forward = 0;
    };

    /// From the bottom up.
    std::vector<Section> sections;
    int sides = 10;

    Section At(float y) const;
    /// On the front of the shape, or `lift` proud of it.
    Vec3 Front(float x, float y, float lift = 0) const;

    /// The stretch between two heights, `puff` thicker all round. A hemmed end turns in to meet what is beneath.
    void Band(MeshBuilder& m, float bottom, float top, float puff = 0, bool isHemmed = false) const;
    void Whole(MeshBuilder& m) const { Band(m, sections.front().y, sections.back().y); }
    /// A patch on the front, from the x range `lower` at the height `bottom` to `upper` at `top`.
    void Patch(MeshBuilder& m, float bottom, Vec2 lower, float top, Vec2 upper, float lift) const;

private:
    std::vector<float> Heights(float bottom, float top) const;
};

} // namespace Content
