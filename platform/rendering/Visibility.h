/// What one camera can see this frame: its frustum, narrowed at each open portal on the way to each zone.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Shapes.h"

class Visibility {
public:
    Visibility(const Mat4& viewProjection, Vec3 eye);

    bool Sees(const Bounds& bounds) const;
    bool SeesSky() const { return _seesSky; }

private:
    /// A part of the screen, whose whole runs from -1 to 1.
    struct Opening {
        Vec2 min{1}, max{-1};

        bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
        void Include(const Opening& other);
        bool operator==(const Opening&) const = default;
    };

    /// What lies behind an opening.
    struct Frustum {
        std::array<Vec4, 5> planes;

        bool Touches(const Bounds& bounds) const;
    };

    struct Zone {
        Bounds bounds;
        bool isOpenAir = false;
        Opening opening;
        Frustum frustum;
    };

    struct Passage {
        int zones[2];
        Opening opening;
    };

    int ZoneAt(Vec3 point) const;
    std::vector<Passage> FindPassages(Vec3 eye) const;
    Opening Project(const std::array<Vec3, 4>& corners) const;
    Frustum FrustumOf(const Opening& opening) const;
    void Enter(int zone, const Opening& opening, const std::vector<Passage>& passages);

    Mat4 _viewProjection;
    std::vector<Zone> _zones;
    Frustum _outdoors;
    bool _seesSky = true;
};
