/*
 * Implements a material as a handle to shared state, so a change through one copy shows in the
 * others. Reads cope with an empty handle by giving defaults, while writes go through Edit, which
 * refuses one. Named materials live in a table kept by the engine, and JSON stores just the name
 * to look up there.
 */
#include "platform/rendering/Material.h"

#include "platform/core/Engine.h"
#include "platform/storage/JsonRecord.h"

struct Material::Shared : Object {
    std::string name;
    MaterialLook look;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
};

namespace {

constexpr std::string_view PicturePrefix = "picture:";

struct NamedMaterials {
    std::map<std::string, Material> byName;
};

} // namespace

Material::Material(const MaterialLook& look, std::string name) : _shared(std::make_shared<Shared>()) {
    _shared->name = std::move(name);
    _shared->look = look;
}

Material::Material(Color color) : Material(MaterialLook{.color = color}) {}

Material Material::Named(const std::string& name) {
    // A new name inserts an empty handle, which the last line fills through this reference, so
    // later calls find the same material.
    Material& material = Engine::Get<NamedMaterials>().byName[name];
    if (material) return material;
    MaterialLook look;
    if (name.starts_with(PicturePrefix)) {
        // "picture:tv/news" asks for the sprite "tv/news".
        look = {.picture = Sprite::Named(name.substr(PicturePrefix.size())), .isUnlit = true};
    }
    return material = Material(look, name);
}

const std::string& Material::Name() const {
    // Static, because a reference to it is returned.
    static const std::string none;
    return _shared ? _shared->name : none;
}

const MaterialLook& Material::Look() const {
    static const MaterialLook plain;
    return _shared ? _shared->look : plain;
}

void Material::SetLook(const MaterialLook& look) const {
    Edit().look = look;
}

float Material::GetFloat(std::string_view property) const {
    if (!_shared) return 0;
    const auto found = _shared->floats.find(property);
    return found == _shared->floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view property, float value) const {
    Edit().floats[std::string(property)] = value;
}

Color Material::GetColor(std::string_view property) const {
    // These two names live in the look, so they agree with what Look and SetLook handle. The
    // others go to the map.
    if (property == "_Color") return Look().color;
    if (property == "_EmissionColor") return Look().emission;
    if (!_shared) return Color::White();
    const auto found = _shared->colors.find(property);
    return found == _shared->colors.end() ? Color::White() : found->second;
}

void Material::SetColor(std::string_view property, Color value) const {
    if (property == "_Color") {
        Edit().look.color = value;
    } else if (property == "_EmissionColor") {
        Edit().look.emission = value;
    } else {
        Edit().colors[std::string(property)] = value;
    }
}

Object* Material::Owner() const {
    return _shared.get();
}

Json Material::ToJson() const {
    // The look and the properties are not written. A material without a name reads back as an
    // empty one.
    return Name();
}

Material Material::FromJson(const JsonReader& reader) {
    const auto name = reader.As<std::string>();
    return name.empty() ? Material() : Named(name);
}

// Const covers the handle, not the state it shares.
Material::Shared& Material::Edit() const {
    if (!_shared) throw std::logic_error("An empty material cannot be changed");
    return *_shared;
}
