/// Where every room and doorway of the prison is. North is +z, and every coordinate is the world's.
///
///                     wardrobe | rehabilitation
///               shower    |   hall   |  media
///                  cells  |          |  cells
///      security | fight club |       | casino
///   exit | registry |                    | kitchen
///            church |        yard        | buffet
///               bar |                    | workshop
///                   +------- fence ------+
#pragma once

#include <array>

#include "platform/math/Shapes.h"

namespace Content::FloorPlan {

/// Rooms meet in the middle of the wall between them, so a wall's face is this far inside a room's edge.
constexpr float HalfWall = 0.15f;
constexpr float CeilingHeight = 3.6f;
constexpr float DoorWidth = 1.6f;
constexpr float DoorHeight = 2.4f;

struct Doorway {
    /// The middle of the sill.
    Vec3 position;
    /// Of somebody walking in.
    float yaw = 0;
};

/// Every room but the yard has one way in. Keep 1.7 m of wall free on either side of a doorway's middle for the
/// frame and the lock panel.
struct Room {
    const char* name;
    float west, south, east, north;
    Doorway entrance;
    float height = CeilingHeight;

    constexpr Vec3 Center() const { return {(west + east) / 2, 0, (south + north) / 2}; }
    constexpr Vec2 Size() const { return {east - west, north - south}; }
    constexpr Bounds Box() const { return {{west, 0, south}, {east, height, north}}; }
};

inline constexpr Room Yard{"Yard", -16, -26, 16, 0, {{0, 0, 0}, 180}, 40};

inline constexpr Room Hall{"Cells Room", -5, 0, 5, 25, {{0, 0, 0}, 0}, 6.2f};
inline constexpr Room Shower{"Shower Room", -15, 18, -5, 28, {{-5, 0, 21.5f}, 270}};
inline constexpr Room Media{"Media Room", 5, 18, 15, 25, {{5, 0, 21.5f}, 90}};
inline constexpr Room Wardrobe{"Wardrobe", -5, 25, 0, 31, {{-2.5f, 0, 25}, 0}};
inline constexpr Room Rehabilitation{"Rehabilitation Room", 0, 25, 8, 33, {{2.5f, 0, 25}, 0}};

inline constexpr Room Registry{"Registry", -28, -11, -16, 0, {{-16, 0, -4}, 270}};
inline constexpr Room Security{"Security Room", -23, 0, -16, 6, {{-18.5f, 0, 0}, 0}};
inline constexpr Room Exit{"Exit Corridor", -36, -4.5f, -28, 0, {{-28, 0, -2.25f}, 270}};
inline constexpr Room Kitchen{"Kitchen", 16, -12, 32, 0, {{16, 0, -5}, 90}};

inline constexpr Room Workshop{"Workshop", 16, -26, 28, -16.5f, {{16, 0, -21}, 90}};
inline constexpr Room Buffet{"Buffet", 16, -16.5f, 21, -12, {{16, 0, -14.25f}, 90}};
inline constexpr Room Church{"Church", -26, -19, -16, -11, {{-16, 0, -15}, 270}, 5};
inline constexpr Room Bar{"Bar", -24, -26, -16, -19, {{-16, 0, -22.5f}, 270}};
inline constexpr Room Casino{"Casino", 9, 0, 16, 8, {{12.5f, 0, 0}, 0}};
inline constexpr Room FightClub{"Fight Club", -16, 0, -9, 8, {{-12.5f, 0, 0}, 0}};

inline constexpr std::array WalledRooms{&Hall,     &Shower,   &Media, &Wardrobe, &Rehabilitation,
                                        &Registry, &Security, &Exit,  &Kitchen,  &Workshop,
                                        &Buffet,   &Church,   &Bar,   &Casino,   &FightClub};

/// The cells line the hall from its south end, the odd numbers on the west side.
constexpr int CellCount = 10;
constexpr float CellWidth = 3.6f;
constexpr float CellDepth = 4;
constexpr float CellHeight = 3;
constexpr float CellRowLength = CellWidth * CellCount / 2;

/// The middle of the front of the cell with that number, from 1.
constexpr Doorway CellFront(int number) {
    const bool isWest = number % 2 == 1;
    return {{isWest ? Hall.west : Hall.east, 0, Hall.south + CellWidth * ((number - 1) / 2 + 0.5f)},
            isWest ? 270.0f : 90.0f};
}

// Ground that the yard keeps free for the extras.

/// On the round plaza, 2.4 m across.
constexpr Vec3 StatuePlace{0, 0, -11};
/// 4.5 m by 3 m each, against the fence.
constexpr Vec3 GreenhousePlace{-10, 0, -24};
constexpr Vec3 SolarPanelsPlace{10, 0, -24};

} // namespace Content::FloorPlan
