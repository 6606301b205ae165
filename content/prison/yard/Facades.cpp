/*
 * Puts a decorated front, a roof, a shadow and sometimes an emblem on the yard side of the
 * buildings. The Facades table describes them, and AddFacades turns its rows into scene objects:
 * it finds the wall's outer face from the room and its entrance, then adds the parts as children
 * of that spot. The models therefore share one frame, with y = 0 on the ground, +z towards the
 * yard and negative z over the building. The details functions repeat sizes and window positions
 * from the table as plain numbers, so the two have to be changed together.
 */
#include "content/prison/yard/Facades.h"

#include "content/kit/Furnishings.h"
#include "content/kit/Masonry.h"
#include "content/kit/Signs.h"
#include "content/prison/FloorPlan.h"
#include "platform/modelling/Outlines.h"
#include "platform/rendering/RenderSettings.h"

namespace Content {

namespace {

using namespace FloorPlan;

/// Its models are in the plane of the wall, facing the yard, with x = 0 in its middle.
struct Facade {
    // A reference, so the room must outlive the table. Its entrance decides where the facade goes
    // and which way it faces.
    const Room& room;
    float width;
    float height;
    WallStyle wall;
    /// Not a vector: GCC 12 wipes the rows of a constant table that hold an empty one.
    std::initializer_list<Vec2> windows;
    // Draws what is particular to this building. It is a plain function pointer and gets no
    // Facade, which is why widths and heights are written out again inside.
    void (*details)(MeshBuilder& m);
    /// Shown large on the roof, if any.
    const char* emblem = nullptr;
};

void AwningModel(MeshBuilder& m, float width, Color color) {
    // Setting the lowest bit makes the count odd, so both outer stripes get the colour and not
    // white. A width of 4.3 gives 14, raised to 15; a width of 1.6 gives 5, which stays.
    const int stripes = Math::RoundToInt(width / 0.3f) | 1;
    const float stripe = width / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float x = stripe * (i + 0.5f) - width / 2;
        m.Paint(i % 2 ? Paints::White : color).Beam({x, 0.3f, 0}, {x, 0, 0.65f}, {stripe, 0.02f});
        // A disc half as wide in radius as the stripe, centred on the lower edge, gives the awning
        // a scalloped hem.
        m.Disc({x, 0, 0.655f}, stripe / 2, Math::Forward, 8);
    }
}

void CellBlockDetails(MeshBuilder& m) {
    m.Paint(0xF4EFE2).MirrorX([&] {
        for (float x : {2.1f, 8.75f}) m.Block({x, 0, 0.05f}, {0.5f, 7.2f, 0.16f});
    });
    m.Paint(Paints::Teal).Box({0, 3.75f, 0.07f}, {18, 0.18f, 0.16f});
    m.Paint(0xF4EFE2).Extrude({0, 7.2f, 0.05f}, Outlines::Symmetric({{2.35f, 0}, {2.35f, 0.7f}, {0, 2}}), 0.3f);
    // The slopes run 0.05 past the middle so that the mirrored pair overlaps at the ridge and
    // leaves no gap.
    m.Paint(Paints::Teal).MirrorX([&] { m.Beam({2.65f, 7.8f, 0.1f}, {-0.05f, 9.28f, 0.1f}, {0.6f, 0.2f}); });
    m.At({0, 7.95f, 0.2f}, [&] {
        // Push doubles the clock's size for what follows, so it needs the matching Pop.
        Models::Clock(m.Push({}, {}, Vec3(2)));
        m.Pop();
    });
    m.Paint(Paints::Uniform).Cylinder({0, 5.5f, 0}, {0, 5.5f, 0.1f}, 1.15f, 20, 0.04f);
    m.Paint(Paints::Token).Ring({0, 5.5f, 0.11f}, 0.98f, 1.05f, Math::Forward);
    // A key, tilted by 40 degrees: the torus is its bow, the long box its shaft and the two short
    // boxes its bit. It lies in front of the badge and its ring.
    m.At({0, 5.5f, 0.14f}, {0, 0, 40}, [&] {
        m.Torus({0, 0.42f, 0}, 0.26f, 0.09f, Math::Forward, 12, 4).Box({0, -0.3f, 0}, {0.16f, 0.95f, 0.12f});
        for (float y : {-0.7f, -0.44f}) m.Box({0.19f, y, 0}, {0.24f, 0.15f, 0.12f});
    });
    m.Paint(Paints::Chrome).Rod({0, 9.2f, 0}, {0, 11.4f, 0}, 0.04f);
    m.Paint(Paints::Jumpsuit).Extrude({0, 10.9f, 0}, {{0, 0.45f}, {0, -0.45f}, {1.5f, 0.05f}}, 0.04f);
}

void RegistryDetails(MeshBuilder& m) {
    for (int i = 0; i < 22; ++i) {
        for (int row = 0; row < 2; ++row) {
            // Two rows of 22 squares, 0.5 wide, fill the wall's width of 11 exactly, with centres
            // from -5.25 to 5.25. Adding the row to the column shifts the colours by one and makes
            // a chequered band.
            m.Paint((i + row) % 2 ? Paints::White : Paints::Uniform)
                .Panel({0.5f * i - 5.25f, 3.85f + 0.3f * row, 0.012f}, {0.5f, 0.3f});
        }
    }
    m.Paint(Paints::Chrome).Rod({3, 4.9f, -1}, {3, 7.4f, -1}, 0.04f, 4);
    m.Row(3, {0, 0.35f, 0}, [&] { m.Rod({2.5f, 6.4f, -1}, {3.5f, 6.4f, -1}, 0.025f, 4); });
}

void KitchenDetails(MeshBuilder& m) {
    // The same x values as the kitchen's windows in the table, so an awning hangs over each of
    // them.
    for (float x : {4.2f, -2.2f, -4.4f}) m.At({x, 2.62f, 0}, [&] { AwningModel(m, 1.6f, Color::Hex(0xE2604C)); });
    m.Paint(Paints::Brick).Block({3.6f, 4.6f, -1.4f}, {0.9f, 1.9f, 0.9f});
    m.Paint(Paints::White).Block({3.6f, 6.5f, -1.4f}, {1.1f, 0.2f, 1.1f});
}

void BuffetDetails(MeshBuilder& m) {
    m.At({0, 3.55f, 0}, [&] { AwningModel(m, 4.3f, Paints::Pink); });
}

void WorkshopDetails(MeshBuilder& m) {
    m.Row(3, {3.1f, 0, 0}, [&] {
        // Three wedges, 3.1 wide and set 3.1 apart, form a saw-tooth roof from -4.65 to 4.65 on
        // top of the 4.5 high wall.
        m.Paint(Paints::Steel.Shaded(1.3f)).Extrude({-4.65f, 4.5f, -3}, {{0, 0}, {3.1f, 0}, {3.1f, 1.3f}}, 5.6f);
        m.Paint(Paints::Jumpsuit).Beam({-4.7f, 4.55f, -0.15f}, {-1.5f, 5.88f, -0.15f}, {0.3f, 0.12f});
    });
}

void ChurchDetails(MeshBuilder& m) {
    m.Paint(0xF8F4EA).Extrude({0, 5.3f, -3}, {{-4, 0}, {4, 0}, {0, 2.4f}}, 6);
    m.Block({0, 7, -1}, {1.5f, 2.2f, 1.5f});
    m.Paint(Paints::Brick).MirrorX([&] { m.Beam({4.3f, 5.2f, -2.8f}, {-0.05f, 7.8f, -2.8f}, {6.3f, 0.2f}); });
    // A cone with four sides is a pyramid. The turn by 45 degrees lines its sides up with the
    // square tower, over which it juts by about 0.2 (1.35 / √2 against 0.75). Faceted is switched
    // off again because it would carry over to later shapes.
    m.At({0, 9.2f, -1}, {0, 45, 0}, [&] { m.Faceted().Cone({}, {0, 2.2f, 0}, 1.35f, 0, 4).Faceted(false); });
    m.Paint(Paints::Ink).Panel({0, 8.4f, -0.24f}, {0.7f, 0.7f}).Disc({0, 8.75f, -0.24f}, 0.35f, Math::Forward);
    m.Paint(Paints::Token).Lathe({0, 8.25f, -0.2f}, {{0.25f, 0}, {0.16f, 0.15f}, {0.13f, 0.4f}, {0, 0.5f}}, 8);
    m.Sphere({0, 11.45f, -1}, 0.16f, 6);
    m.At({0, 4.7f, 0}, [&] { Models::RoseWindow(m); });
    m.MirrorX([&] { m.At({2.8f, 2.7f, 0}, [&] { Models::StainedWindow(m); }); });
}

void BarDetails(MeshBuilder& m) {
    m.MirrorX([&] { m.At({2.45f, 2.62f, 0}, [&] { AwningModel(m, 1.5f, Color::Hex(0x2F7D5B)); }); });
}

void CasinoDetails(MeshBuilder& m) {
    m.Paint(Paints::Token)
        .MirrorX([&] {
            m.Block({2.9f, 0, 0.05f}, {0.3f, 3.8f, 0.12f});
        })
        .Box({0, 3.9f, 0.05f}, {6.1f, 0.3f, 0.12f});
    m.Glow(Paints::Lamplight).Row(13, {0.48f, 0, 0}, [&] { m.Disc({-2.88f, 3.9f, 0.12f}, 0.08f, Math::Forward, 6); });
    // Still in the glow set for the bulbs of the top row, so a change of paint between the two
    // would show here.
    m.MirrorX([&] { m.Row(7, {0, 0.48f, 0}, [&] { m.Disc({2.9f, 0.5f, 0.12f}, 0.08f, Math::Forward, 6); }); });
    m.Paint(0xB02F45).Panel({0, 0.012f, 1.1f}, {1.7f, 2}, Math::Up);
}

void FightClubDetails(MeshBuilder& m) {
    m.Paint(Paints::Token).MirrorX([&] { m.Extrude({2.4f, 3.1f, 0.03f}, Outlines::Star(5, 0.42f, 0.19f), 0.06f); });
    m.Paint(Paints::Steel).Rod({3.3f, 0, 0.08f}, {3.3f, 4.3f, 0.08f}, 0.07f);
}

// Window positions are measured from the middle of the wall and from the ground. Rows that end
// without an emblem leave it null, and AddFacades then puts no sign on the roof.
const Facade Facades[] = {
    {Hall,
     18,
     7.3f,
     {Paints::Teal, Paints::Token, Color::Hex(0xE6DAC0)},
     {{-7.2f, 5.4f}, {-5.4f, 5.4f}, {-3.6f, 5.4f}, {3.6f, 5.4f}, {5.4f, 5.4f}, {7.2f, 5.4f}},
     CellBlockDetails},
    {Registry,
     11,
     4.9f,
     {Color::Hex(0x3C66A8), Paints::White, Color::Hex(0xC5D8EC)},
     {{-4.1f, 2.2f}, {1.2f, 2.2f}},
     RegistryDetails,
     "🚨"},
    {Kitchen,
     12,
     4.7f,
     {Color::Hex(0xE2604C), Paints::White, Color::Hex(0xFBE3A6)},
     {{4.2f, 2.1f}, {-2.2f, 2.1f}, {-4.4f, 2.1f}},
     KitchenDetails,
     "🍔"},
    {Buffet, 4.5f, 4.2f, {Color::Hex(0xEF7FA5), Paints::White, Color::Hex(0xB5EBDC)}, {}, BuffetDetails, "🍩"},
    {Workshop,
     9.5f,
     4.5f,
     {Color::Hex(0xE39A2B), Paints::Ink, Color::Hex(0xC3CAD2)},
     {{-3.2f, 2.4f}, {3.2f, 2.4f}},
     WorkshopDetails},
    {Church, 8, 5.3f, {Color::Hex(0xB9A88C), Paints::Token, Color::Hex(0xF8F4EA)}, {}, ChurchDetails},
    {Bar,
     7,
     4.2f,
     {Color::Hex(0x2F7D5B), Paints::Token, Color::Hex(0xDFAE78)},
     {{-2.45f, 2.1f}, {2.45f, 2.1f}},
     BarDetails,
     "🍹"},
    {Casino, 7, 4.7f, {Color::Hex(0x53307E), Paints::Token, Color::Hex(0x9A72CC)}, {}, CasinoDetails, "🎲"},
    {FightClub, 7, 4.4f, {Color::Hex(0x3A4050), Paints::Danger, Color::Hex(0xCF7A5C)}, {}, FightClubDetails, "🥊"},
};

/// What shows of the building over its neighbours: the tops of its side walls, and its roof with a coping.
void RoofModel(MeshBuilder& m, const Facade& facade) {
    constexpr float Depth = 7;
    const float half = facade.width / 2;
    // The side walls start at 3.7 and not at the ground, so a facade has to be higher than that;
    // the lowest here are 4.2. They stop just behind z = 0 to stay clear of the front wall.
    m.Paint(facade.wall.plaster).MirrorX([&] { m.Span({half - 0.1f, 3.7f, -Depth}, {half, facade.height, -0.01f}); });
    m.Paint(facade.wall.band).Span({-half, facade.height - 0.1f, -Depth}, {half, facade.height + 0.18f, 0.2f}, 0.04f);
}

/// On the ground of the yard, if the sun is behind the building.
void AddCastShadow(SceneObject& wall, const Facade& facade) {
    // Brings the light's direction into the wall's frame, where positive z means that it travels
    // out of the building into the yard.
    const Vec3 sun = glm::inverse(wall.Rotation()) * RenderSettings::Current().lightDirection;
    // How far the top edge's shadow falls from the wall. A direction of (0, -2, 1) and a height of
    // 5 give 1 / 2 * 5 = 2.5. Light coming from the yard would give a negative length, which is
    // cut to 0. The light must not be level, as its y is the divisor.
    const float reach = std::max(0.0f, -sun.z / sun.y * facade.height), half = facade.width / 2;
    const Color dark = Color::Hex(0x1B2450, reach > 0 ? 0.2f : 0.16f), clear = dark.WithAlpha(0);
    MeshBuilder m;
    const auto strip = [&](float from, float to, Color far) {
        m.Polygon({{-half, 0, from}, {half, 0, from}, {half, 0, to}, {-half, 0, to}}, Math::Up, {dark, dark, far, far});
    };
    strip(0, reach, dark);
    // Fades to the same colour at zero opacity. A cast shadow gets a narrow soft edge of 0.15;
    // with no reach the first strip is empty, and this one, 0.7 wide, is a faint darkening at the
    // foot of the wall.
    strip(reach, reach + (reach > 0 ? 0.15f : 0.7f), clear);
    m.AddTo(wall.AddChild("Shadow", {0, 0.024f, 0}), Material({.isUnlit = true, .isTransparent = true}));
}

} // namespace

void AddFacades(SceneObject& yard) {
    for (const Facade& facade : Facades) {
        const Doorway& door = facade.room.entrance;
        const Vec3 inwards = Math::Euler(0, door.yaw, 0) * Math::Forward;
        // Goes from the room's centre back to the plane of the door, then half a wall further to
        // the outer face. The result stays centred on the room even if the door isn't: with the
        // door 4 in front of the centre, the step is 4 + HalfWall.
        const Vec3 middle =
            facade.room.Center() - inwards * (glm::dot(facade.room.Center() - door.position, inwards) + HalfWall);
        SceneObject& wall = AddSpot(yard, std::string(facade.room.name) + " Facade", middle, door.yaw + 180);
        // The entrance in the wall's own frame, so that the opening in the face lines up with the
        // real door. It is 0 if the door is in the middle.
        const float doorX = wall.InverseTransformPoint(door.position).x, half = facade.width / 2;
        AddDecor(wall, "Face", {}, 0, [&](MeshBuilder& m) {
            WallModel(m, -half, half, facade.height, facade.wall, {{doorX, DoorWidth, DoorHeight}});
            for (Vec2 window : facade.windows) m.At({window, 0}, [&] { Models::BarredWindow(m); });
        });
        AddDecor(wall, "Roof", {}, 0, [&](MeshBuilder& m) { RoofModel(m, facade); });
        AddDecor(wall, "Details", {}, 0, facade.details);
        AddCastShadow(wall, facade);
        if (!facade.emblem) continue;
        // The emblem is centred over the door, not over the wall. Its radius of 0.98 reaches below
        // the roof line, so it overlaps the coping and does not float.
        const Vec3 top(doorX, facade.height + 0.75f, 0.2f);
        AddDecor(wall, "Emblem", top, 0, [&](MeshBuilder& m) {
            m.Paint(facade.wall.band).Cylinder({0, 0, -0.15f}, {0, 0, 0.04f}, 0.98f, 20);
            m.Glow(Paints::White).Disc({0, 0, 0.05f}, 0.86f, Math::Forward, 20);
        });
        AddPicture(wall, top + Vec3(0, 0, 0.08f), 0, Sprite::Emoji(facade.emblem), 1.25f);
    }
}

} // namespace Content
