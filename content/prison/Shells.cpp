/*
 * Turns the floor plan into empty rooms by walking a table of styles after a plain yard has been
 * set up. For a row, BuildShells makes the room's object, floor, walls, ceiling and door, records
 * object and door in `prison.shells`, and then hangs two signs. Walls find their openings by
 * testing the plan's doorways against their own plane, so neighbours open a shared wall at the
 * same place. Rooms are told apart by address, so callers must pass the plan's own Room objects
 * and not copies.
 */
#include "content/prison/Shells.h"

#include "content/kit/Doors.h"
#include "content/kit/Furnishings.h"
#include "content/kit/Signs.h"
#include "platform/rendering/MeshGroup.h"
#include "platform/rendering/OcclusionPortal.h"
#include "world/doors/Door.h"

namespace Content {

namespace {

using FloorPlan::HalfWall;
using FloorPlan::Room;
using enum FloorPattern;

// The table below fills this by position, so a new field belongs at the end with a default. A row
// that sets its own ceiling has to spell out the lock too.
struct RoomStyle {
    const Room& room;
    /// The room that its door is in.
    const Room& outside;
    /// The entry of its name, and the picture on its sign.
    const char* name;
    const char* emoji;
    FloorStyle floor;
    WallStyle wall;
    /// The walls that have windows, by the first letters of their sides.
    std::string_view windows;
    DoorLock lock = DoorLock::Unlocked;
    Color ceiling = Color::Hex(0xF3F0E8);
};

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

// A room comes after the one outside it: the hall follows the yard, which BuildShells makes first,
// and the security room follows the registry. AddSigns asks for the outside room's object while
// the table is still being walked, so a row moved above its outside room would ask for an object
// that is not made yet.
const RoomStyle Styles[] = {
    {FloorPlan::Hall,
     FloorPlan::Yard,
     "cellsRoom",
     "🛏",
     {Checker, Hex(0xC9D3D6), Hex(0xB4C2C8), 1.2f},
     {Paints::Teal, Paints::Token, Hex(0xFFF3D8)},
     ""},
    {FloorPlan::Shower,
     FloorPlan::Hall,
     "showerRoom",
     "🚿",
     {Checker, Hex(0xE6F4F7), Hex(0xA5DAEA), 0.7f},
     {Hex(0x4DB6DC), Paints::White, Hex(0xE8F3F4), 1.5f},
     "WN"},
    {FloorPlan::Media,
     FloorPlan::Hall,
     "mediaRoom",
     "📺",
     {Diamonds, Hex(0x6660A8), Hex(0x7B74BE)},
     {Paints::Purple, Paints::Token, Hex(0xE6DDF0)},
     "N"},
    {FloorPlan::Wardrobe,
     FloorPlan::Hall,
     "wardrobe",
     "👕",
     {Planks, Hex(0xE0B583), Hex(0xCE9F6B)},
     {Hex(0xE77FA2), Paints::White, Hex(0xF7E9E0)},
     "N"},
    {FloorPlan::Rehabilitation,
     FloorPlan::Hall,
     "rehabilitationRoom",
     "🎓",
     {Planks, Hex(0xE5C08C), Hex(0xD3A973)},
     {Hex(0x62B57A), Paints::White, Hex(0xF6F0D8)},
     "WE",
     DoorLock::NotForPlayer},
    {FloorPlan::Registry,
     FloorPlan::Yard,
     "registry",
     "📋",
     {Diamonds, Hex(0xDCDDD8), Hex(0xA9BBD4)},
     {Hex(0x3C66A8), Paints::Token, Hex(0xEBE8DE)},
     "S"},
    {FloorPlan::Security,
     FloorPlan::Registry,
     "securityRoom",
     "👮",
     {Checker, Hex(0x8794A8), Hex(0x76849A)},
     {Paints::Uniform, Paints::Danger, Hex(0xD9DFE6)},
     "N"},
    {FloorPlan::Exit,
     FloorPlan::Registry,
     "exitCorridor",
     "🕊",
     {Checker, Hex(0xE3EBD8), Hex(0xBFDDB0)},
     {Hex(0x3FAE62), Paints::White, Hex(0xF2F0E0)},
     "NS",
     DoorLock::NotForPlayer},
    {FloorPlan::Kitchen,
     FloorPlan::Yard,
     "kitchen",
     "🍔",
     {Checker, Hex(0xF5EBD7), Hex(0xE9A98C)},
     {Hex(0xE2604C), Paints::White, Hex(0xFAEFCF)},
     "NS"},
    {FloorPlan::Workshop,
     FloorPlan::Yard,
     "workshop",
     "🔧",
     {Slabs, Hex(0xAEB0AE), Hex(0x9A9E9F), 1.5f},
     {Hex(0xE39A2B), Paints::Ink, Hex(0xDDDAD2)},
     "ES",
     DoorLock::Locked},
    {FloorPlan::Church,
     FloorPlan::Yard,
     "church",
     "⛪",
     {Diamonds, Hex(0xE7DFCE), Hex(0xC9B998)},
     {Hex(0x9A6B48), Paints::Token, Hex(0xF6F0E2)},
     "",
     DoorLock::Locked},
    {FloorPlan::Bar,
     FloorPlan::Yard,
     "bar",
     "🍹",
     {Planks, Hex(0xA06C45), Hex(0x8A5A38)},
     {Hex(0x2F7D5B), Paints::Token, Hex(0xE9C99B)},
     "S",
     DoorLock::Locked,
     Hex(0xD9B88C)},
    {FloorPlan::Casino,
     FloorPlan::Yard,
     "casino",
     "🎰",
     {Diamonds, Hex(0xB02F45), Hex(0xDB9A3C)},
     {Hex(0x53307E), Paints::Token, Hex(0x8760B8)},
     "",
     DoorLock::Locked,
     Hex(0x4A3470)},
    {FloorPlan::FightClub,
     FloorPlan::Yard,
     "fightClub",
     "🥊",
     {Slabs, Hex(0x777C86), Hex(0x666B76), 1.4f},
     {Hex(0x3A4050), Paints::Danger, Hex(0xC4745A)},
     "W",
     DoorLock::Locked,
     Hex(0x6C7180)},
    {FloorPlan::Buffet,
     FloorPlan::Yard,
     "buffet",
     "🍩",
     {Checker, Hex(0xFFF4E4), Hex(0x8FDCC8), 0.6f},
     {Hex(0xEF7FA5), Paints::White, Hex(0xFFF0DC)},
     "",
     DoorLock::Locked},
};

/// The doorways and cell fronts that lie in the plane of `wall`.
std::vector<WallGap> GapsIn(const SceneObject& wall, float halfLength) {
    // A wall's origin is on its inner face with z pointing into the room, so the middle of the
    // wall is at z = -HalfWall. A doorway counts when it is within 0.01 of that plane and its
    // centre lies between the wall's ends. Seen from the room behind the same wall, it passes the
    // same test.
    std::vector<WallGap> gaps;
    const auto consider = [&](const FloorPlan::Doorway& doorway, float width, float height) {
        const Vec3 local = wall.InverseTransformPoint(doorway.position);
        if (std::abs(local.z + HalfWall) < 0.01f && std::abs(local.x) < halfLength)
            gaps.push_back({local.x, width, height});
    };
    for (const Room* room : FloorPlan::WalledRooms)
        consider(room->entrance, FloorPlan::DoorWidth, FloorPlan::DoorHeight);
    for (int cell = 1; cell <= FloorPlan::CellCount; ++cell) {
        consider(FloorPlan::CellFront(cell), FloorPlan::CellWidth, FloorPlan::CellHeight);
    }
    std::sort(gaps.begin(), gaps.end(), [](const WallGap& a, const WallGap& b) { return a.center < b.center; });
    return gaps;
}

// Leaves at least 3.4 of wall to a window, but gives a shorter wall one in its middle. With
// halfLength 6, 6 / 1.7 is cut down to 3 windows, 4 apart, the first at 2 - 6 = -4 and the others
// at 0 and 4.
void AddWindows(MeshBuilder& m, float halfLength, float height) {
    const int count = std::max(1, static_cast<int>(halfLength / 1.7f));
    const float spacing = 2 * halfLength / count;
    m.Push({spacing / 2 - halfLength, height - 0.72f, 0})
        .Row(count, {spacing, 0, 0}, [&] { Models::BarredWindow(m); })
        .Pop();
}

/// With no style, only the solids.
void AddWalls(SceneObject& object, const Room& room, const RoomStyle* style) {
    const Vec2 half = InsideOf(room).Size() / 2.0f;
    for (int side = 0; side < 4; ++side) {
        // The sides go south, west, north, east, in step with the letters "SWNE" below. South and
        // north walls run along x, so half.x is their half length and half.y their distance from
        // the centre; for west and east the two swap.
        const float yaw = 90.0f * side, halfLength = half[side % 2];
        const Vec3 position = room.Center() - Math::Euler(0, yaw, 0) * Math::Forward * half[1 - side % 2];
        SceneObject& wall = AddSpot(object, "Wall", position, yaw);
        const std::vector<WallGap> gaps = GapsIn(wall, halfLength);
        AddWallSolids(wall, -halfLength, halfLength, std::min(room.height, 9.0f), gaps);
        if (!style) continue;
        AddDecor(wall, "Face", {}, 0, [&](MeshBuilder& m) {
            WallModel(m, -halfLength, halfLength, room.height, style->wall, gaps);
            if (style->windows.find("SWNE"[side]) != std::string_view::npos) AddWindows(m, halfLength, room.height);
        });
    }
}

/// A cornice, and beams that part the ceiling into `fields`.
void BeamsModel(MeshBuilder& m, Rect area, float height, glm::ivec2 fields, Color color) {
    // Lines run from 0 to fields[axis] inclusive, so 3 fields make 4 lines and the outer two are
    // the cornice. A count of 0 would divide by zero; AddCeiling passes at least 1.
    m.Glow(color, 0.4f);
    for (int axis = 0; axis < 2; ++axis) {
        for (int line = 0; line <= fields[axis]; ++line) {
            Vec2 center = area.Center(), size = area.Size();
            center[axis] = area.Min()[axis] + size[axis] * line / fields[axis];
            size[axis] = 0.2f;
            // The second axis is 0.02 thicker, which puts its underside at height - 0.15 against
            // height - 0.14, so crossing beams do not share a plane.
            m.Box({center.x, height - 0.07f, center.y}, {size.x, 0.14f + 0.02f * axis, size.y});
        }
    }
}

void AddCeiling(SceneObject& object, const RoomStyle& style) {
    const Room& room = style.room;
    const Rect inside = InsideOf(room);
    AddDecor(object, "Ceiling", {}, 0, [&](MeshBuilder& m) {
        CeilingModel(m, inside, room.height, style.ceiling);
        // An inside of 10 by 6 gets 2 by 1 lamps. The beams take the same counts, so a lamp hangs
        // in the middle of its field.
        const glm::ivec2 lamps = glm::max(glm::round(inside.Size() / 4.6f), 1.0f);
        // The hall has a roof of its own.
        if (&room != &FloorPlan::Hall)
            BeamsModel(m, inside, room.height, lamps, Color::Lerp(style.wall.band, style.ceiling, 0.55f));
        for (int i = 0; i < lamps.x * lamps.y; ++i) {
            const Vec2 place = inside.Min() + inside.Size() * (Vec2(i % lamps.x, i / lamps.x) + 0.5f) / Vec2(lamps);
            const float drop = 0.2f + (room.height - FloorPlan::CeilingHeight) * 0.4f;
            m.At({place.x, room.height, place.y}, [&] { CeilingLampModel(m, drop, style.wall.band); });
        }
    });
    AddSolid(object, {{room.west, room.height, room.south}, {room.east, room.height + 0.3f, room.north}});
}

// The object is added without an offset, so things put into a room use the floor plan's
// coordinates. The floor's top is at 0 and its solid reaches down to -0.5, which the zone takes in
// by starting at -1.
SceneObject& AddRoomObject(SceneObject& root, const Room& room) {
    SceneObject& object = root.AddChild(room.name);
    object.Add<StaticBatch>();
    auto& zone = object.Add<RenderZone>();
    zone.bounds = room.Box();
    zone.bounds.min.y = -1;
    zone.isOpenAir = &room == &FloorPlan::Yard;
    AddSolid(object, {{room.west, -0.5f, room.south}, {room.east, 0, room.north}});
    return object;
}

// Null for a room without a row, such as the yard, so callers have to provide for that.
const RoomStyle* StyleOf(const Room& room) {
    for (const RoomStyle& style : Styles) {
        if (&style.room == &room) return &style;
    }
    return nullptr;
}

/// Over the door, on both sides, each naming where it leads.
void AddSigns(const PrisonParts& prison, const RoomStyle& style) {
    // The doorway's yaw points into the room, so `inwards` leads from the middle of the wall to
    // the inner face, and its opposite to the outer one. The outer sign belongs to the outside
    // room's object and is turned by 180 to face it.
    const FloorPlan::Doorway& doorway = style.room.entrance;
    const Vec3 above = doorway.position + Vec3(0, 3.02f, 0),
               inwards = Math::Euler(0, doorway.yaw, 0) * Math::Forward * HalfWall;
    AddSign(prison.ObjectOf(style.outside), above - inwards, doorway.yaw + 180, TitleOf(style.room),
            Sprite::Emoji(style.emoji), style.wall.band, {2.5f, 0.56f});
    const RoomStyle* back = StyleOf(style.outside);
    AddSign(prison.ObjectOf(style.room), above + inwards, doorway.yaw, TitleOf(style.outside),
            Sprite::Emoji(back ? back->emoji : "🏀"), back ? back->wall.band : Paints::Leaf, {2.0f, 0.48f});
}

} // namespace

LocalizedString TitleOf(const Room& room) {
    return LocalizedString("Prison", StyleOf(room) ? StyleOf(room)->name : "yard");
}

// Rect takes a corner and a size, so the size loses HalfWall at both ends.
Rect InsideOf(const Room& room) {
    return {room.west + HalfWall, room.south + HalfWall, room.Size().x - 2 * HalfWall, room.Size().y - 2 * HalfWall};
}

void BuildShells(PrisonParts& prison) {
    SceneObject& yard = AddRoomObject(*prison.root, FloorPlan::Yard);
    AddWalls(yard, FloorPlan::Yard, nullptr);
    prison.shells[FloorPlan::Yard.name].object = &yard;

    for (const RoomStyle& style : Styles) {
        const Room& room = style.room;
        SceneObject& object = AddRoomObject(*prison.root, room);
        AddDecor(object, "Floor", {}, 0, [&](MeshBuilder& m) {
            FloorModel(m, {room.west, room.south, room.Size().x, room.Size().y}, style.floor);
        });
        AddWalls(object, room, &style);
        AddCeiling(object, style);
        Door& door = AddDoor(object, room.entrance.position, room.entrance.yaw,
                             {.name = room.name, .lock = style.lock, .color = style.wall.band});
        prison.shells[room.name] = {&object, &door};
        AddSigns(prison, style);
    }
    // The yard has no door of its own and borrows the hall's, which exists once the loop has run.
    prison.shells[FloorPlan::Yard.name].entrance = &prison.DoorOf(FloorPlan::Hall);
}

} // namespace Content
