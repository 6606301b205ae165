/// How a surface looks. A cheap handle: copies share one material, and an empty one shows the plain vertex colours.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/pictures/Sprite.h"

class Json;
class JsonReader;

/// Written `Material({.color = Color::Hex(0xFF0000), .isUnlit = true})`.
struct MaterialLook {
    /// Multiplies the vertex colours. An alpha below 1 makes the surface see-through. The property "_Color".
    Color color = Color::White();
    /// Added after the light. The property "_EmissionColor".
    Color emission = Color::Black();
    /// Covers the vertex colours by its alpha: the faded look of something locked or not built yet.
    Color wash = Color::Clear();
    /// Multiplies the colour, and repeats.
    Sprite picture;
    bool isUnlit = false;
    /// Blends by the alpha of the vertices and the picture even when `color` is opaque.
    bool isTransparent = false;
    /// How far the picture slides each second.
    Vec2 scroll{0};
};

/// In JSON it is its name, or "picture:tv/news" for an unlit material that shows that sprite.
class Material {
public:
    Material() = default;
    explicit Material(const MaterialLook& look, std::string name = {});
    explicit Material(Color color);

    /// This engine's one material of that name, plain until somebody sets its look.
    static Material Named(const std::string& name);

    explicit operator bool() const { return _shared != nullptr; }
    bool operator==(const Material&) const = default;

    const std::string& Name() const;
    const MaterialLook& Look() const;
    void SetLook(const MaterialLook& look) const;

    /// A property never set reads 0, or white.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) const;
    Color GetColor(std::string_view property = "_Color") const;
    void SetColor(std::string_view property, Color value) const;
    void SetColor(Color value) const { SetColor("_Color", value); }

    /// Lives as long as any handle does: the owner for a tween of this material. Null when empty.
    Object* Owner() const;

    Json ToJson() const;
    static Material FromJson(const JsonReader& reader);

private:
    struct Shared;

    Shared& Edit() const;

    std::shared_ptr<Shared> _shared;
};
