/*
 * Models heads, faces and hair as functions that draw into a mesh builder, and gives the colours
 * for their materials. Each public modeller is wrapped by OnHead, so its numbers are measured from
 * the head's centre and its shapes follow the head bone until another is chosen. Paint, bone and
 * tint stay in force for the shapes that follow, so the order of calls matters.
 */
#include "content/characters/body/Heads.h"

#include "characters/looks/ByEnum.h"
#include "content/characters/body/Loft.h"

namespace Content::Heads {
namespace {

using namespace Rig;

constexpr std::uint32_t Ink = 0x2A1E22;

/// Every head has the same crown and profile, so that one hat and one face fit them all.
Loft SkullShape(float cheek, float jaw, float chin) {
    // Only the chin, jaw and cheek half-widths vary; from 0.01 upwards the rings are fixed. The
    // first and last have no width, which closes the shape.
    return {{{-0.255f, 0, 0},
             {-0.238f, chin, 0.11f, 0.015f},
             {-0.19f, jaw, 0.175f, 0.008f},
             {-0.11f, cheek, 0.217f},
             {0.01f, 0.238f, 0.228f},
             {0.13f, 0.212f, 0.205f},
             {0.215f, 0.135f, 0.13f},
             {0.255f, 0, 0}},
            12};
}

// A negative tilt lifts the front rim off the face and lowers the back. At -30 the front is at
// about 0.035 + 0.256 * 0.5 = 0.163, above the brows at 0.122, and the back at -0.093.
void HairCap(MeshBuilder& m, float tilt = -30) {
    m.At({0, 0.035f, -0.012f}, {tilt, 0, 0}, [&] {
        m.Lathe({}, {{0.2f, -0.01f}, {0.256f, 0}, {0.235f, 0.11f}, {0.15f, 0.205f}, {0, 0.245f}}, 10);
    });
}

void Sideburns(MeshBuilder& m) {
    m.MirrorX([&] { m.Box({0.228f, 0.035f, 0.055f}, {0.03f, 0.13f, 0.05f}); });
}

void Mohawk(MeshBuilder& m) {
    // The angles run from front to back, and the tips get lower with them, from 0.419 at 38
    // degrees to 0.354 at -92.
    for (float angle : {38.0f, 12.0f, -14.0f, -40.0f, -66.0f, -92.0f}) {
        m.Push({}, {angle, 0, 0}, {0.7f, 1, 1.15f})
            .Cone({0, 0.21f, 0}, {0, 0.4f + angle * 0.0005f, -0.02f}, 0.075f, 0.012f, 5)
            .Pop();
    }
}

void Curls(MeshBuilder& m) {
    m.Ellipsoid({0, 0.15f, -0.06f}, {0.29f, 0.22f, 0.26f}, 8);
    m.At({0, 0.16f, -0.04f}, {-28, 0, 0}, [&] { m.Around(7, [&] { m.Sphere({0, 0, 0.215f}, 0.105f, 5); }); });
}

void Spikes(MeshBuilder& m) {
    HairCap(m);
    m.Cone({0, 0.22f, 0}, {0, 0.39f, 0.02f}, 0.08f, 0, 4);
    m.At({}, {-8, 0, 0}, [&] { m.Around(7, [&] { m.Cone({0, 0.19f, 0.12f}, {0, 0.33f, 0.23f}, 0.075f, 0, 4); }); });
}

void Fringe(MeshBuilder& m) {
    m.Tube({{-0.215f, 0.09f, 0.04f},
            {-0.2f, 0.05f, -0.1f},
            {-0.08f, 0.02f, -0.195f},
            {0.08f, 0.02f, -0.195f},
            {0.2f, 0.05f, -0.1f},
            {0.215f, 0.09f, 0.04f}},
           {0.045f, 0.07f, 0.07f, 0.07f, 0.07f, 0.045f}, 6);
    m.Tube({{0, 0.24f, 0.02f}, {0.01f, 0.3f, 0.03f}, {0.05f, 0.32f, 0.05f}}, {0.02f, 0.015f, 0.006f}, 4);
}

void LongHair(MeshBuilder& m) {
    HairCap(m, -26);
    m.Ellipsoid({0, -0.04f, -0.12f}, {0.245f, 0.24f, 0.15f}, 7);
    m.MirrorX([&] {
        m.Tube({{0.02f, 0.225f, 0.15f}, {0.18f, 0.15f, 0.13f}, {0.245f, -0.02f, 0.04f}, {0.25f, -0.2f, 0}},
               {0.04f, 0.06f, 0.06f, 0.035f}, 5);
    });
}

void MouthLine(MeshBuilder& m, float curve) {
    // One fixed skull serves here, because the face is a single mesh shared by the head styles.
    const Loft skull = SkullShape(0.23f, 0.19f, 0.1f);
    std::vector<Vec3> points;
    // The square moves the ends and the middle opposite ways: a curve of 0.034 raises the corners
    // by 0.017 and lowers the inner points by about 0.010. A negative curve turns the line over.
    for (float x : {-1.0f, -0.45f, 0.45f, 1.0f})
        points.push_back(skull.Front(x * 0.066f, MouthCenter.y + curve * (x * x - 0.5f), -0.002f));
    m.Tube(points, 0.012f, 4);
}

} // namespace

Color ColorOf(SkinColor color) {
    return Color::Hex(ByEnum(color, {0xFFD9BD, 0xF5BE96, 0xE2A273, 0xC58452, 0x9C623B, 0x70452C}));
}

Color ColorOf(HairColor color) {
    return Color::Hex(ByEnum(color, {0x2B2529, 0x54351F, 0x94602F, 0xF0C75A, 0xD0582A, 0xC4C8CE, 0x3F8FD0}));
}

Modeller Skull(HeadStyle style) {
    return OnHead([style](MeshBuilder& m) {
        const Vec3 jaw =
            ByEnum<Vec3>(style, {{0.272f, 0.245f, 0.15f}, {0.238f, 0.218f, 0.16f}, {0.212f, 0.155f, 0.08f}});
        SkullShape(jaw.x, jaw.y, jaw.z).Whole(m);
        m.Paint(0xFFEAE4).MirrorX([&] { m.Ellipsoid({0.243f, -0.015f, 0}, {0.035f, 0.055f, 0.04f}, 5); });
        // The neck reaches down to 1.48 - 0.29 = 1.19 in the model, inside the trunk that ends at
        // 1.27, and its radius grows with the chin.
        m.Paint(0xE6D8D4).Rod({0, -0.29f, -0.01f}, {0, -0.2f, -0.01f}, jaw.z * 0.35f + 0.04f, 7);
    });
}

Modeller Face() {
    return OnHead([](MeshBuilder& m) {
        m.Glow(Color::White(), 0.35f).MirrorX([&] {
            m.At(RightEye, {0, 14, 0}, [&] { m.Ellipsoid({}, {0.058f, 0.066f, 0.038f}, 8); });
        });
        // Both pupils share one bone and so move together. Their z offset of 0.0395 keeps them
        // just in front of the eyeball, which is 0.038 in half-depth.
        m.Bone(Pupils).MirrorX([&] {
            m.At(RightEye + Vec3(-0.004f, -0.004f, 0.0395f), {0, 5, 0}, [&] {
                m.Paint(Ink).Disc({}, 0.029f, Math::Forward, 9);
                m.Glow(0xFFFFFF).Disc({0.008f, 0.011f, 0.002f}, 0.008f, Math::Forward, 5);
            });
        });
        MouthLine(m.Paint(0x3C1418).Bone(Smile), 0.034f);
        // No paint is set, so the frown keeps the smile's colour.
        MouthLine(m.Bone(Frown), -0.03f);
        m.At(MouthCenter, {14, 0, 0}, [&] {
            m.Bone(Mouth).Paint(0x4A161C).Ellipsoid({0, 0, 0.008f}, {0.068f, 0.05f, 0.024f}, 6);
            m.Paint(0xE8707A).Disc({0, -0.02f, 0.032f}, 0.022f, Math::Forward, 6);
            m.Bone(Teeth).Glow(Color::White(), 0.3f).Box({0, 0, 0.012f}, {0.125f, 0.05f, 0.034f});
            // The dark box is larger, but its front at 0.026 lies behind the teeth's at 0.029, so
            // it shows as a rim. The line across the teeth is at 0.03, in front of both.
            m.Paint(0x3C1418).Box({0, 0, 0.009f}, {0.142f, 0.066f, 0.034f}).Panel({0, 0, 0.03f}, {0.125f, 0.005f});
        });
    });
}

Modeller Eyelids() {
    return OnHead([](MeshBuilder& m) {
        m.Bone(Lids).MirrorX([&] {
            m.At(RightEye, {0, 14, 0}, [&] {
                // Larger than the eye in each direction and set forward, so at full size a lid
                // hides both eyeball and pupil.
                m.Paint(0xF2E2DE).Ellipsoid({0, 0, 0.004f}, {0.068f, 0.074f, 0.052f}, 6);
                m.Paint(Ink).Box({0, -0.024f, 0.04f}, {0.088f, 0.011f, 0.026f});
            });
        });
    });
}

Modeller Nose(NoseStyle style) {
    return OnHead([style](MeshBuilder& m) {
        m.Paint(0xFFDDD2);
        // The skull's front is near z 0.223 at nose height, so the shapes start behind it and
        // leave no gap.
        switch (style) {
            case NoseStyle::Nose1: m.Sphere({0, -0.042f, 0.232f}, 0.036f, 6); break;
            case NoseStyle::Nose2: m.Ellipsoid({0, -0.04f, 0.24f}, {0.052f, 0.046f, 0.052f}, 7); break;
            case NoseStyle::Nose3: m.Cone({0, -0.02f, 0.2f}, {0, -0.055f, 0.32f}, 0.042f, 0.014f, 6); break;
            case NoseStyle::Nose4:
                m.Ellipsoid({0, -0.052f, 0.228f}, {0.064f, 0.028f, 0.036f}, 6)
                    .Beam({0, 0.02f, 0.215f}, {0, -0.045f, 0.245f}, {0.036f, 0.03f});
                break;
        }
    });
}

Modeller Eyebrows(EyebrowsStyle style) {
    return OnHead([style](MeshBuilder& m) {
        // Thickness, and slant in degrees.
        const Vec2 look = ByEnum<Vec2>(style, {{0.022f, -8}, {0.032f, 12}, {0.042f, 0}});
        // BothSides and not MirrorX, because each brow has a bone of its own.
        BothSides(m, [&](int side) {
            m.Bone(Brow + side).At(RightBrow, {-14, 24, look.y}, [&] { m.Box({}, {0.105f, look.x, 0.03f}); });
        });
        // Back to the head bone, so that whiskers stay still when a brow moves.
        m.Bone(Head);
        if (style == EyebrowsStyle::Eyebrows2) m.Ellipsoid({0, -0.215f, 0.155f}, {0.055f, 0.045f, 0.04f}, 5);
        if (style == EyebrowsStyle::Eyebrows3)
            m.MirrorX([&] { m.Cone({0, -0.082f, 0.218f}, {0.105f, -0.108f, 0.2f}, 0.024f, 0.01f, 5); });
    });
}

Modeller Hair(HairStyle style) {
    return OnHead([style](MeshBuilder& m) {
        switch (style) {
            case HairStyle::Hair1: HairCap(m), Sideburns(m); break;
            case HairStyle::Hair2: Mohawk(m); break;
            case HairStyle::Hair3: Curls(m); break;
            case HairStyle::Hair4:
                HairCap(m), Sideburns(m);
                m.At({0, 0.25f, 0.11f}, {-18, 0, 0}, [&] { m.Ellipsoid({}, {0.15f, 0.085f, 0.19f}, 7); });
                break;
            case HairStyle::Hair5: Fringe(m); break;
            case HairStyle::Hair6: Spikes(m); break;
            case HairStyle::Hair7: LongHair(m); break;
            case HairStyle::Hair8:
                HairCap(m, -34);
                m.Sphere({0, 0.32f, -0.09f}, 0.09f, 6);
                // The band comes last, since it turns tinting off to keep its own colour.
                m.Tinted(false).Paint(0xE5484D).Rod({0, 0.24f, -0.065f}, {0, 0.275f, -0.075f}, 0.07f);
                break;
        }
    });
}

Modeller PonyTail() {
    return OnHead([](MeshBuilder& m) {
        m.Tube({{0, 0.02f, -0.22f}, {0, 0.02f, -0.31f}, {0, -0.1f, -0.35f}, {0, -0.27f, -0.31f}},
               {0.04f, 0.065f, 0.06f, 0.015f}, 6);
    });
}

Modeller Foam(int piece, bool isFat) {
    return OnHead([=](MeshBuilder& m) {
        const float wide = isFat ? 1.2f : 1;
        const Vec3 places[FoamPieceCount] = {
            {-0.06f, -0.2f, 0.15f}, {0.06f, -0.2f, 0.15f}, {-0.15f, -0.12f, 0.14f}, {0.15f, -0.12f, 0.14f}};
        // `piece` indexes the table directly and must be from 0 to FoamPieceCount - 1. On a fat
        // face 0.15 becomes 0.18, and the second ball goes to 1.3 times that, 0.234, further out
        // and back.
        const Vec3 place = places[piece] * Vec3(wide, 1, 1);
        m.Glow(Color::White(), 0.3f).Sphere(place, 0.07f, 6).Sphere(place * Vec3(1.3f, 0.95f, 0.65f), 0.06f, 5);
    });
}

} // namespace Content::Heads
