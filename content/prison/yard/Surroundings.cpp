/*
 * Builds what is seen at the yard's south edge and past it. AddSurroundings puts up the fence,
 * then lays the country from the yard's south edge outwards, sets two watchtowers just behind the
 * fence and scatters trees farther out. The model functions write shapes into a MeshBuilder, whose
 * paint and faceting stay set until changed, so they switch faceting off again when done. Random
 * streams start from fixed seeds, so the scenery doesn't change from run to run.
 */
#include "content/prison/yard/Surroundings.h"

#include "content/kit/Paints.h"
#include "content/prison/FloorPlan.h"
#include "platform/core/Random.h"
#include "platform/pictures/Texture.h"

namespace Content {

namespace {

using FloorPlan::Yard;

constexpr float FenceZ = Yard.south + 0.1f;
constexpr float PlinthHeight = 0.5f;
constexpr float FenceHeight = 3.3f;

/// A repeating picture of wire, which lies wherever `distance` is near 0 on the square from -1 to 1.
Material WireMaterial(float (*distance)(Vec2), float thickness) {
    constexpr int Size = 64;
    const Sprite picture = Sprite::Generated(Vec2(Size), [=] {
        auto texture = std::make_shared<Texture>(Size, Size);
        for (int i = 0; i < Size * Size; ++i) {
            // Takes the middle of each pixel, so the picture is symmetric and its edges meet when
            // repeated: the first column lies at 0.5 / 32 - 1 = -0.984 and the last at 0.984.
            const Vec2 point = (Vec2(i % Size, i / Size) + 0.5f) / (Size / 2.0f) - 1.0f;
            // One unit is 32 pixels, so opacity falls from 1 to 0 over about one pixel at the
            // wire's edge. With a thickness of 0.1, it is full up to a distance of 0.069 and gone
            // at 0.1.
            texture->SetPixel(i % Size, i / Size,
                              Color::Hex(0x6C7888, Math::Clamp01((thickness - std::abs(distance(point))) * Size / 2)));
        }
        return texture;
    });
    return Material({.picture = picture, .isTransparent = true});
}

void AddFence(SceneObject& yard) {
    const float length = Yard.Size().x;
    SceneObject& fence = AddDecor(yard, "Fence", {0, 0, FenceZ}, 0, [&](MeshBuilder& m) {
        m.Paint(Paints::Concrete).Block({}, {length, PlinthHeight, 0.14f});
        m.Paint(Paints::Steel).Rod({-length / 2, FenceHeight, 0}, {length / 2, FenceHeight, 0}, 0.04f, 5);
        // Eleven posts leave ten gaps, which puts a post at either end of the fence.
        m.Row(11, {length / 10, 0, 0}, [&] {
            m.Tube({{-length / 2, 0, 0}, {-length / 2, FenceHeight, 0}, {-length / 2, FenceHeight + 0.55f, 0.3f}},
                   0.07f, 5);
        });
    });
    const Vec2 netting(length, FenceHeight - PlinthHeight);
    // One picture covers 0.32 m. Its wire is a diamond touching the middle of each side, so
    // neighbouring pictures join into a diagonal mesh.
    MeshBuilder()
        .Panel({0, PlinthHeight + netting.y / 2, 0}, netting, Math::Forward, netting / 0.32f)
        .AddTo(fence.AddChild("Netting"), WireMaterial([](Vec2 p) { return std::abs(p.x) + std::abs(p.y) - 1; }, 0.1f));
    // Two rings of the same radius: one around the middle, the other around the side edges, where
    // its halves meet those of the next picture. Repeated, they overlap like a coil.
    const auto coil = [](Vec2 p) {
        return std::min(std::abs(glm::length(p) - 0.88f), std::abs(glm::length(Vec2(1 - std::abs(p.x), p.y)) - 0.88f));
    };
    MeshBuilder()
        .Panel({0, FenceHeight + 0.33f, 0.15f}, {length, 0.66f}, Math::Forward, {length / 0.6f, 1})
        .AddTo(fence.AddChild("Coiled Wire"), WireMaterial(coil, 0.06f));
}

void WatchtowerModel(MeshBuilder& m) {
    constexpr float Deck = 6;
    m.Around(4, [&] {
        m.Paint(Paints::Steel).Beam({1.7f, 0, 1.7f}, {1.15f, Deck, 1.15f}, {0.24f, 0.24f});
        m.Paint(Paints::Steel.Shaded(1.3f)).MirrorX([&] {
            // The ends follow the slope of the legs, which are 1.67 out at a height of 0.3, 1.43
            // at 3 and 1.17 at 5.8. Change the legs and these must move too.
            m.Rod({1.68f, 0.3f, 1.68f}, {-1.42f, 3, 1.42f}, 0.06f, 4)
                .Rod({1.42f, 3, 1.42f}, {-1.17f, Deck - 0.2f, 1.17f}, 0.06f, 4);
        });
        m.Paint(Paints::White).Block({1.3f, Deck + 1, 1.3f}, {0.18f, 1.3f, 0.18f});
        m.Paint(Paints::Token).Panel({0, Deck + 0.85f, 1.46f}, {2.8f, 0.14f});
    });
    m.Paint(Paints::Steel).Block({0, Deck - 0.2f, 0}, {3.5f, 0.2f, 3.5f});
    m.Paint(Paints::Teal).Block({0, Deck, 0}, {2.9f, 1.1f, 2.9f}, 0.05f);
    m.Glow(Paints::Glass, 0.6f).Block({0, Deck + 1.1f, 0}, {2.5f, 1.2f, 2.5f});
    m.Paint(Paints::Danger).At({0, Deck + 2.3f, 0}, {0, 45, 0}, [&] {
        // Four segments make a pyramid. Its flat sides lie 2.8 * cos 45 = 1.98 from the axis, past
        // the slab's 1.75.
        m.Faceted().Cone({}, {0, 1.4f, 0}, 2.8f, 0, 4).Faceted(false);
    });
    m.At({0, Deck + 1.4f, 1.6f}, {25, 0, 0}, [&] {
        m.Paint(Paints::Ink).Cone({0, 0, -0.2f}, {0, 0, 0.35f}, 0.2f, 0.36f, 8);
        m.Glow(Paints::Lamplight).Disc({0, 0, 0.36f}, 0.3f, Math::Forward, 8);
    });
}

void PineModel(MeshBuilder& m) {
    m.Paint(Paints::DarkWood).Rod({}, {0, 1, 0}, 0.2f, 4).Faceted();
    for (int tier = 0; tier < 3; ++tier) {
        // Each cone starts below the tip of the one under it, so no gap shows: 0.9 to 3, 2 to 4
        // and 3.1 to 5.
        m.Paint(Color::Hex(0x3E9160).Shaded(1 + 0.08f * tier))
            .Cone({0, 0.9f + 1.1f * tier, 0}, {0, 3 + 1.0f * tier, 0}, 1.5f - 0.35f * tier, 0, 6);
    }
    m.Faceted(false);
}

void CountryModel(MeshBuilder& m) {
    // In strips, because haze is worked out for each vertex.
    const float edges[] = {0, 5, 9, 20, 45, 90, 160};
    for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
        m.Paint(i == 1 ? Color::Hex(0x7C838F) : Paints::Grass.Shaded(1.04f)).Row(8, {40, 0, 0}, [&] {
            m.Panel({-140, 0, -(edges[i] + edges[i + 1]) / 2}, {40, edges[i + 1] - edges[i]}, Math::Up);
        });
    }
    m.Paint(Paints::White).Row(30, {4, 0, 0}, [&] { m.Panel({-58, 0.03f, -7}, {1.8f, 0.18f}, Math::Up); });
    RandomStream random(8);
    for (int hill = 0; hill < 11; ++hill) {
        // Yaws from 105 to 255 degrees keep the hills on the far side of the fence. Odd ones are
        // taller and stand farther off, so they show behind the even ones.
        const Vec3 place = Math::Euler(0, 105.0f + 15 * hill, 0) * Vec3(0, 0, hill % 2 ? 105 : 72);
        const float height = hill % 2 ? random.Range(17.0f, 26.0f) : random.Range(6.0f, 11.0f);
        m.Paint(hill % 2 ? Color::Hex(0x5C9E82) : Color::Hex(0x6DB260)).Faceted();
        m.Lathe(place, {{30, 0}, {19, height * 0.55f}, {9, height * 0.9f}, {0, height}}, 7).Faceted(false);
    }
}

} // namespace

void TreeModel(MeshBuilder& m, int seed) {
    RandomStream random(seed);
    m.Paint(Paints::DarkWood.Shaded(1.15f)).Lathe({}, {{0.24f, 0}, {0.15f, 0.6f}, {0.12f, 2.6f}}, 6).Faceted();
    m.Paint(Paints::Leaf.Shaded(1.12f)).Ellipsoid({0, 3.5f, 0}, {1.15f, 1.05f, 1.15f}, 7);
    m.Around(3, [&] {
        m.Paint(Paints::Leaf.Shaded(random.Range(0.95f, 1.2f)))
            .Sphere({0.8f, random.Range(2.7f, 3.1f), 0}, random.Range(0.65f, 0.85f), 6);
    });
    m.Faceted(false);
}

void AddSurroundings(SceneObject& yard) {
    AddFence(yard);
    AddDecor(yard, "Country", {0, 0, Yard.south}, 0, CountryModel);
    // The feet reach about 1.8 m from a tower's middle, so 2.6 m keeps them clear of both the
    // fence and the grey strip that begins 5 m out.
    for (float x : {-8.5f, 12.5f}) AddDecor(yard, "Watchtower", {x, 0, Yard.south - 2.6f}, 0, WatchtowerModel);
    RandomStream random(21);
    for (int i = 0; i < 22; ++i) {
        // At least 11 m out, which is past the grey strip's far edge at 9 m.
        const Vec3 place(4.2f * i - 44 + random.Range(-1.5f, 1.5f), 0, Yard.south - random.Range(11.0f, 26.0f));
        SceneObject& tree =
            AddDecor(yard, "Tree", place, 50.0f * i, [i](MeshBuilder& m) { i % 4 ? PineModel(m) : TreeModel(m, i); });
        tree.SetLocalScale(Vec3(random.Range(1.0f, 1.6f)));
    }
}

} // namespace Content
