// What prisoners ask for to pass the time.
#include "content/items/ItemModels.h"
#include "content/items/Items.h"
#include "content/kit/Paints.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/modelling/Outlines.h"

namespace Content::ItemModels {
namespace {

using namespace Paints;

constexpr Color Pages = Color::Hex(0xFFF6DF);
constexpr Color Binding = Color::Hex(0xC9403F);

// Seven lines, the first at y 0.09 and each next one 0.03 lower, so the last is at -0.09, inside
// pages that reach 0.13 either way. A panel is flat, so `z` must lie just off the paper and
// `facing` must point away from it.
void PrintedLines(MeshBuilder& m, float z, Vec3 facing) {
    m.Paint(Steel).Row(7, {0, -0.03f, 0}, [&] { m.Panel({0.1f, 0.09f, z}, {0.14f, 0.007f}, facing); });
}

void Book(MeshBuilder& m) {
    // Both halves are built from a spine at x = 0 towards +x, so this shift is what brings the
    // closed book over the item's origin.
    m.At({BookSpineX, 0, 0}, [&] {
        BookBack(m);
        BookCover(m);
    });
}

void Guitar(MeshBuilder& m) {
    // Half of the outline, from the bottom up, with x as the half-width. `Symmetric` supplies the
    // other side.
    const auto body = Outlines::Symmetric({{0.07f, -0.62f},
                                           {0.145f, -0.585f},
                                           {0.185f, -0.51f},
                                           {0.175f, -0.43f},
                                           {0.115f, -0.35f},
                                           {0.135f, -0.28f},
                                           {0.125f, -0.21f},
                                           {0.06f, -0.165f}});
    m.Paint(DarkWood).Extrude({}, body, 0.085f, 0.012f);
    // Scaling works from the origin, up in the neck, and so draws the front towards it. The shift
    // makes up for that: the lower edge goes from -0.62 to -0.577 and then to -0.605, the upper
    // from -0.165 to -0.153 and then to -0.181, which leaves a rim of about 0.016 at both ends.
    m.Paint(0xF0A83C).Push({0, -0.028f, 0.04f}, {}, {0.92f, 0.93f, 1}).Extrude({}, body, 0.012f).Pop();
    // The front ends at z 0.046, so the pale disc is at 0.047 and the dark one at 0.048. In one
    // plane they would flicker.
    m.Paint(White).Disc({0, -0.32f, 0.047f}, 0.058f, Math::Forward);
    m.Paint(Ink).Disc({0, -0.32f, 0.048f}, 0.048f, Math::Forward).Box({0, -0.49f, 0.052f}, {0.11f, 0.026f, 0.014f});
    m.Paint(0x5A3720).Span({-0.026f, -0.26f, 0.02f}, {0.026f, 0.2f, 0.055f}, 0.006f);
    m.Paint(Wood).Box({0, 0.26f, 0.03f}, {0.075f, 0.13f, 0.028f}, 0.008f);
    m.Paint(Chrome).Row(7, {0, 0.06f, 0}, [&] { m.Panel({0, -0.2f, 0.056f}, {0.052f, 0.005f}); });
    m.MirrorX([&] { m.Row(3, {0, 0.036f, 0}, [&] { m.Box({0.048f, 0.225f, 0.03f}, {0.026f, 0.018f, 0.01f}); }); });
    m.Paint(White).Row(4, {0.012f, 0, 0}, [&] {
        // The strings are at x -0.018, -0.006, 0.006 and 0.018. The bridge ends at z 0.059, so a
        // string of radius 0.002 centred at 0.061 just rests on it.
        m.Rod({-0.018f, -0.49f, 0.061f}, {-0.018f, 0.22f, 0.059f}, 0.002f, 3);
    });
}

void BoxingGloves(MeshBuilder& m) {
    m.MirrorX([&] {
        m.At({0.08f, 0, 0}, {0, 0, -8}, [&] {
            m.Paint(Danger).Ellipsoid({0, 0.035f, 0}, {0.075f, 0.095f, 0.07f}, 9);
            // The thumb is on the glove's -x side, towards the middle. Mirroring then makes a left
            // and a right glove whose thumbs are next to each other.
            m.Capsule({-0.02f, -0.01f, -0.05f}, {-0.035f, 0.04f, -0.065f}, 0.028f, 6);
            m.Paint(White).Cylinder({0, -0.115f, 0}, {0, -0.04f, 0}, 0.055f, 9, 0.008f);
            m.Paint(Token).Rod({0, -0.09f, 0}, {0, -0.068f, 0}, 0.057f, 9);
        });
    });
}

void Ball(MeshBuilder& m) {
    m.Paint(0xEE7623).Sphere({}, 0.128f, 16);
    m.Paint(Ink).Torus({}, 0.128f, 0.005f, Math::Up, 24, 3).Torus({}, 0.128f, 0.005f, Math::Right, 24, 3);
    // A seam at x = 0.085 has to follow the ball's surface, so its radius is the root of 0.128² -
    // 0.085², about 0.096. Change it whenever the ball's radius or the offset changes.
    m.MirrorX([&] { m.Torus({0.085f, 0, 0}, 0.096f, 0.005f, Math::Right, 20, 3); });
}

void TelephoneCard(MeshBuilder& m) {
    m.Paint(Blue).Extrude({}, Outlines::RoundedRectangle({0.22f, 0.14f}, 0.018f), 0.012f);
    // The card's faces are at z 0.006 either way. The prints are at 0.007 and are mirrored, so
    // that the card looks finished from behind too.
    m.MirrorZ([&] {
        m.Paint(Token).Panel({-0.062f, 0.015f, 0.007f}, {0.042f, 0.034f});
        m.Paint(Uniform).Panel({0, -0.045f, 0.007f}, {0.22f, 0.02f});
        m.At({0.045f, 0.018f, 0.005f}, {0, 0, 30}, [&] {
            m.Paint(White).Tube({{-0.035f, 0, 0}, {-0.018f, 0.014f, 0}, {0.018f, 0.014f, 0}, {0.035f, 0, 0}}, 0.007f,
                                4);
            // Mirrored in the handset's own tilted axes, about its middle and not about the
            // card's.
            m.MirrorX([&] { m.Box({0.034f, -0.006f, 0}, {0.026f, 0.018f, 0.008f}); });
        });
    });
}

void Dart(MeshBuilder& m) {
    m.Paint(Chrome).Cone({0, 0, 0.05f}, {0, 0, 0.1f}, 0.004f, 0, 4);
    m.Paint(Token).Cylinder({}, {0, 0, 0.055f}, 0.01f, 6);
    m.Paint(Ink).Rod({0, 0, -0.08f}, {}, 0.004f, 4);
    // Two thin plates crossed at right angles make four flights, visible from every side.
    m.Paint(Danger).Box({0, 0, -0.07f}, {0.05f, 0.003f, 0.045f}).Box({0, 0, -0.07f}, {0.003f, 0.05f, 0.045f});
}

void DartBox(MeshBuilder& m) {
    m.Paint(Teal).Box({0, -0.04f, 0}, {0.2f, 0.16f, 0.07f}, 0.01f);
    m.MirrorZ([&] {
        // Declared inside the lambda, so that a run of it starts again from just outside the box's
        // face at 0.035.
        float z = 0.036f;
        // The first entry names its type, and the bare braces after it take theirs from it. Radii
        // must fall along the list, as each disc is 0.0007 in front of the last and would hide a
        // smaller one behind it.
        for (const auto& [radius, color] :
             {std::pair(0.062f, White), {0.046f, Danger}, {0.03f, White}, {0.014f, Danger}}) {
            m.Paint(color).Disc({0, -0.04f, z += 0.0007f}, radius, Math::Forward);
        }
    });
    // Turned by 90 degrees about x, a dart points down: the tip is at y -0.07, inside the box, and
    // the flights are around 0.1, clear of its top at 0.04.
    for (float x : {-0.06f, 0.0f, 0.06f}) m.At({x, 0.03f, 0}, {90, 30, 0}, [&] { Dart(m); });
}

// The case spans x -0.115 to 0.065 and the disc reaches 0.123, so it peeps out on the right and
// the whole stays nearly centred. `emblem` draws around its own origin, which is put on the middle
// of the case, 0.001 off the face, on both sides.
void DiscCase(MeshBuilder& m, Color color, const MeshBuilder::Shapes& emblem) {
    m.Paint(color).Box({-0.025f, 0, 0}, {0.18f, 0.2f, 0.022f}, 0.005f);
    m.Paint(0xDDE8F5).Cylinder({0.035f, 0, -0.003f}, {0.035f, 0, 0.003f}, 0.088f, 14);
    m.MirrorZ([&] {
        m.Paint(Pink).Ring({0.035f, 0, 0.004f}, 0.058f, 0.07f, Math::Forward, 14);
        m.At({-0.025f, 0, 0.012f}, emblem);
    });
}

void FilmDisc(MeshBuilder& m) {
    DiscCase(m, Purple, [&] {
        m.Paint(White).Disc({}, 0.062f, Math::Forward);
        m.Paint(Ink).Around(
            5,
            [&] {
                // With its centre 0.036 out and a radius of 0.015, a hole ends at 0.051, inside
                // the white disc's 0.062.
                m.Disc({0, 0.036f, 0.001f}, 0.015f, Math::Forward, 7);
            },
            Math::Forward);
    });
}

void GameDisc(MeshBuilder& m) {
    DiscCase(m, Leaf, [&] {
        m.Paint(White).Extrude({}, Outlines::RoundedRectangle({0.14f, 0.075f}, 0.03f, 2), 0.002f);
        m.Paint(Ink).Panel({-0.035f, 0, 0.002f}, {0.04f, 0.013f}).Panel({-0.035f, 0, 0.002f}, {0.013f, 0.04f});
        m.Paint(Danger).Disc({0.026f, -0.008f, 0.002f}, 0.01f, Math::Forward, 6);
        m.Paint(Blue).Disc({0.047f, 0.01f, 0.002f}, 0.01f, Math::Forward, 6);
    });
}

void Parcel(MeshBuilder& m) {
    m.Paint(0xC9965B).Box({}, {0.3f, 0.2f, 0.22f}, 0.008f);
    // Both strips are 0.003 larger than the box across the faces they wrap, so they stand 0.0015
    // proud of it.
    m.Paint(0xF3DFB0).Box({}, {0.045f, 0.203f, 0.223f}).Box({}, {0.303f, 0.203f, 0.04f});
    m.MirrorZ([&] {
        // The tape's front is at z 0.1115, which would cover a panel at 0.111, so the label and
        // the sticker keep clear of its x range of -0.0225 to 0.0225.
        m.Paint(White).Panel({0.085f, 0, 0.111f}, {0.09f, 0.07f});
        m.Paint(Steel).Row(3, {0, -0.017f, 0}, [&] { m.Panel({0.085f, 0.017f, 0.112f}, {0.065f, 0.006f}); });
        m.Paint(Danger).Panel({-0.1f, 0.05f, 0.111f}, {0.04f, 0.045f});
    });
}

} // namespace

// The half behind z = 0. It also carries the spine, 0.06 deep, which covers the thickness of both
// halves, so `BookCover` has none.
void BookBack(MeshBuilder& m) {
    m.Paint(Binding)
        .Span({0, -0.14f, 0.02f}, {0.21f, 0.14f, 0.03f}, 0.003f)
        .Box({0, 0, 0}, {0.014f, 0.28f, 0.06f}, 0.005f);
    m.Paint(Token).Box({0, 0.09f, 0}, {0.016f, 0.014f, 0.05f}).Box({0, -0.09f, 0}, {0.016f, 0.014f, 0.05f});
    m.Extrude({0.105f, 0, 0.03f}, Outlines::Star(5, 0.05f, 0.022f), 0.003f);
    m.Paint(Pages).Span({0.005f, -0.13f, 0}, {0.2f, 0.13f, 0.02f});
    PrintedLines(m, -0.0005f, -Math::Forward);
}

// The half in front, whose pages stop at z -0.002. That leaves a gap of 0.002 before the back's
// pages for the printed lines and for `BookPage`.
void BookCover(MeshBuilder& m) {
    m.Paint(Binding).Span({0, -0.14f, -0.03f}, {0.21f, 0.14f, -0.02f}, 0.003f);
    m.Paint(Token).Panel({0.105f, 0.07f, -0.031f}, {0.13f, 0.04f}, -Math::Forward);
    m.Extrude({0.105f, -0.03f, -0.03f}, Outlines::Star(5, 0.05f, 0.022f), 0.003f);
    m.Paint(Pages).Span({0.005f, -0.13f, -0.02f}, {0.2f, 0.13f, -0.002f});
    PrintedLines(m, -0.0015f, Math::Forward);
}

// A single leaf, 0.002 smaller at the free edges than the blocks of pages, and thin enough for the
// gap between them.
void BookPage(MeshBuilder& m) {
    m.Paint(Pages).Span({0.005f, -0.128f, -0.002f}, {0.198f, 0.128f, -0.001f});
}

// `Name::Book` is the item's name and `Book` the function that draws it. The list is built on the
// first call and then kept, so the reference stays valid. A new model here needs its own entry.
const std::vector<Named>& Pastimes() {
    namespace Name = ItemTemplates;
    static const std::vector<Named> models{{Name::Book, Book},
                                           {Name::Guitar, Guitar},
                                           {Name::BoxingGloves, BoxingGloves},
                                           {Name::Ball, Ball},
                                           {Name::TelephoneCard, TelephoneCard},
                                           {Name::Dart, Dart},
                                           {Name::DartBox, DartBox},
                                           {Name::FilmDisc, FilmDisc},
                                           {Name::GameDisc, GameDisc},
                                           {Name::Parcel, Parcel}};
    return models;
}

} // namespace Content::ItemModels
