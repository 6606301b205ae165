/// Floors, walls and ceilings.
#pragma once

#include <vector>

#include "content/kit/Paints.h"
#include "content/kit/Placing.h"

namespace Content {

enum class FloorPattern { Checker, Slabs, Planks, Diamonds };

struct FloorStyle {
    FloorPattern pattern = FloorPattern::Checker;
    Color first = Paints::Concrete;
    Color second = Paints::Concrete;
    /// Of one tile, roughly; they are fitted to the room.
    float tile = 1;
    /// Darker towards its edges, where the walls stand.
    bool isWalledIn = true;
};

struct WallStyle {
    /// Up to the stripe.
    Color band = Paints::Teal;
    Color stripe = Paints::White;
    Color plaster = Paints::Plaster;
    float bandHeight = 1.1f;
};

/// A gap in a wall, from the floor up.
struct WallGap {
    float center, width, height;
};

/// `area` is in x and z.
void FloorModel(MeshBuilder& m, Rect area, const FloorStyle& style);
void CeilingModel(MeshBuilder& m, Rect area, float height, Color color);
/// One face in the plane z = 0, looking along +z, from x = `left` to `right`. The gaps go from left to right.
void WallModel(MeshBuilder& m, float left, float right, float height, const WallStyle& style,
               const std::vector<WallGap>& gaps = {});
/// The solids behind that face.
void AddWallSolids(SceneObject& wall, float left, float right, float height, const std::vector<WallGap>& gaps = {});
/// Hangs from its origin.
void CeilingLampModel(MeshBuilder& m, float drop, Color shade);

} // namespace Content
