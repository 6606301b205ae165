/// A picture: an SVG file, a colour glyph, a generated shape or a texture made at run time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/pictures/Texture.h"

class Json;
class JsonReader;

/// A small value, which may be empty. Its pixels are made when first asked for, so a run without a window seldom pays
/// for them. Sprites of one name are equal. In JSON it is "hud/coin", "emoji:📖", or "" when empty.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}

    /// `assets/pictures/<name>.svg`, at the width and height that the file gives. A missing file is reported here.
    /// "portraits/hair1#F0C75A" is that file with this colour for its `currentColor`.
    static Sprite Named(const std::string& name);
    /// One character of the colour font, on a square of 136 pixels. One that the font lacks is reported here.
    static Sprite Emoji(const std::string& character);
    static Sprite FromTexture(std::shared_ptr<Texture> texture);
    /// `paint` runs when the pixels are first needed.
    static Sprite Generated(Vec2 size, std::function<std::shared_ptr<Texture>()> paint);

    // White shapes, to be tinted. Lengths are in canvas units. The rectangles are sliced, so they fit any size.

    static Sprite RoundedRect(float radius);
    static Sprite RoundedFrame(float radius, float thickness);
    /// A rounded rectangle whose outer `blur` units fade out: a shadow or a glow.
    static Sprite SoftRect(float radius, float blur);
    static Sprite Circle();
    /// `thickness` is a fraction of the radius.
    static Sprite Ring(float thickness);
    /// Opaque in the middle and clear at the rim.
    static Sprite Glow();

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// As in JSON; "" for one made at run time.
    const std::string& Name() const;
    /// In canvas units; zero when empty.
    Vec2 Size() const;
    /// The rim that does not stretch, in canvas units; 0 for a picture that is not sliced.
    float Border() const;
    /// The sprite covers all of it. Null when empty.
    std::shared_ptr<Texture> GetTexture() const;

    Json ToJson() const;
    static Sprite FromJson(const JsonReader& reader);

private:
    struct Source;

    explicit Sprite(std::shared_ptr<Source> source) : _source(std::move(source)) {}
    static Sprite Cached(const std::string& name, const std::function<Source()>& describe);
    static Sprite Shape(const std::string& key, int side, float radius, float border,
                        std::function<float(float)> alphaAt);

    std::shared_ptr<Source> _source;
};
