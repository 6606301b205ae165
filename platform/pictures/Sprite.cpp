/*
 * Makes sprites as handles to a shared source, which knows its size at once and holds a function
 * that paints its pixels later. Named pictures, emoji and generated shapes go through one cache,
 * so asking twice gives the same source and equal sprites; textures and Generated sprites get a
 * new source on each call. SVG files are checked, measured and drawn once in small when first
 * named, so that a bad file fails there. GetTexture then paints on first use and keeps the result
 * for every copy of the sprite.
 */
#include "platform/pictures/Sprite.h"

#include <cstring>
#include <map>
#include <vector>

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/pictures/Fonts.h"
#include "platform/storage/Assets.h"

// Copies of a sprite share one of these, so a texture made through one copy serves them all. Until
// then `texture` is null and `paint` is set; afterwards it is the other way round.
struct Sprite::Source {
    std::string name;
    Vec2 size{0};
    std::function<std::shared_ptr<Texture>()> paint;
    float border = 0;
    std::shared_ptr<Texture> texture;
};

namespace {

constexpr std::string_view EmojiPrefix = "emoji:";
constexpr int DiscPixels = 256;
/// The longest side that a picture may ask for, in pixels: the largest shipped asks for a few hundred, and one of tens
/// of thousands would take gigabytes when it is first drawn.
constexpr float LargestSide = 4096;

std::string FileOf(const std::string& name) {
    // Both "hud/coin" and "hud/coin#F0C75A" give "pictures/hud/coin.svg"; without a '#' the whole
    // name is kept.
    return "pictures/" + name.substr(0, name.find('#')) + ".svg";
}

std::string Recoloured(std::string svg, const std::string& name) {
    constexpr std::string_view placeholder = "currentColor";
    const std::size_t hash = name.find('#');
    if (hash == std::string::npos) return svg;
    for (std::size_t at = 0; (at = svg.find(placeholder, at)) != std::string::npos; ++at)
        svg.replace(at, placeholder.size(), name.substr(hash));
    return svg;
}

[[noreturn]] void FailPicture(const std::string& file, const std::string& problem) {
    throw std::runtime_error("assets/" + file + ": " + problem);
}

bool IsShape(std::string_view element) {
    for (const std::string_view shape : {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}) {
        if (element == shape) return true;
    }
    return false;
}

/// Its elements must pair up under one root, and draw something. A file cut short, or damaged in the middle, would
/// still give some shapes, and would show only as a picture that looks wrong once it is drawn in play.
void CheckSvgElements(const std::string& svg, const std::string& file) {
    // Names of the elements still open, innermost last. For <svg><g><path/></g></svg> it grows to
    // svg, g; the path is counted but not pushed, and the closing tags empty it again.
    std::vector<std::string> open;
    bool hasRoot = false;
    int shapes = 0;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at)) {
        // Comments are skipped whole, since they may hold tags that would upset the pairing.
        if (svg.compare(at, 4, "<!--") == 0) {
            const std::size_t end = svg.find("-->", at);
            if (end == std::string::npos) FailPicture(file, "a comment is not closed");
            at = end + 3;
            continue;
        }
        const std::size_t end = svg.find('>', at);
        if (end == std::string::npos) FailPicture(file, "it ends inside a tag");
        const std::string_view tag(svg.data() + at + 1, end - at - 1);
        at = end + 1;
        if (tag.starts_with('?') || tag.starts_with('!')) continue;
        const bool isClosing = tag.starts_with('/');
        const std::string_view rest = tag.substr(isClosing ? 1 : 0);
        // Stops at a slash too, so that "path/" is read as "path".
        const std::string name(rest.substr(0, rest.find_first_of(" \t\r\n/")));
        if (isClosing) {
            if (open.empty()) FailPicture(file, "</" + name + "> closes nothing");
            if (open.back() != name) FailPicture(file, "</" + name + "> stands where </" + open.back() + "> is due");
            open.pop_back();
            continue;
        }
        // Nothing is open, so this element is either the root or a second one after the root has
        // closed.
        if (open.empty()) {
            if (hasRoot) FailPicture(file, "<" + name + "> follows the end of the picture");
            if (name != "svg") FailPicture(file, "the picture must begin with <svg>, not <" + name + ">");
            hasRoot = true;
        }
        shapes += IsShape(name) ? 1 : 0;
        if (!tag.ends_with('/')) open.push_back(name);
    }
    if (!hasRoot) FailPicture(file, "is no SVG picture");
    if (!open.empty()) FailPicture(file, "<" + open.back() + "> is never closed");
    if (shapes == 0) FailPicture(file, "draws nothing: it has no shapes");
}

/// From the root element's width and height, or else its view box.
Vec2 SvgSize(const std::string& svg, const std::string& file) {
    // Without the cap, a missing root would make substr throw its own error instead of the message
    // below.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string root = svg.substr(start, svg.find('>', start) - start);
    const auto valueOf = [&](const std::string& attribute) {
        const std::size_t found = root.find(" " + attribute + "=");
        // Skips the space, the name, the equals sign and the quote, so width="64" reads from the
        // 6. The leading space keeps stroke-width from matching width. The pointer leads into
        // `root` and is good only while that lives.
        return found == std::string::npos ? "" : root.c_str() + found + attribute.size() + 3;
    };
    Vec2 size{std::atof(valueOf("width")), std::atof(valueOf("height"))};
    // If either side is absent or below 1, both come from the view box: "0 0 64 32" skips two
    // numbers and gives 64 by 32.
    if (size.x < 1 || size.y < 1) std::sscanf(valueOf("viewBox"), "%*f %*f %f %f", &size.x, &size.y);
    if (size.x < 1 || size.y < 1) throw std::runtime_error("assets/" + file + " is no SVG picture with a size");
    if (size.x > LargestSide || size.y > LargestSide)
        FailPicture(file, fmt::format("{}×{} pixels is beyond what play can use: a side is {} at most", size.x, size.y,
                                      LargestSide));
    return size;
}

std::shared_ptr<Texture> PaintSvg(const std::string& svg, Vec2 size, const std::string& file) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream, static_cast<int>(size.x), static_cast<int>(size.y)), SDL_FreeSurface);
    // The stream reads straight from `svg` without a copy; the surface has its own pixels, so the
    // stream can be closed now.
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error("assets/" + file + ": " + IMG_GetError());

    const int rowBytes = surface->w * 4;
    std::vector<std::uint8_t> rgba(rowBytes * surface->h);
    for (int row = 0; row < surface->h; ++row) {
        // SDL stores the top row first and the texture wants the bottom row first. Rows are copied
        // one by one because the pitch may be wider than the pixels in a row.
        std::memcpy(&rgba[(surface->h - 1 - row) * rowBytes],
                    static_cast<char*>(surface->pixels) + row * surface->pitch, rowBytes);
    }
    return std::make_shared<Texture>(surface->w, surface->h, std::move(rgba));
}

/// A white square whose alpha follows how far each pixel lies inside the rounded square that fills it.
auto ShapePainter(int side, float radius, std::function<float(float depth)> alphaAt) {
    // Everything is captured by value, because painting may happen long after the caller has
    // returned.
    return [=] {
        const auto texture = std::make_shared<Texture>(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // How far the pixel's centre lies past the centre of its corner's arc. With side
                // 24 and radius 8, pixel (0, 12) gives (7.5, -3.5) and a depth of 0.5, just inside
                // the edge; pixel (0, 0) gives (7.5, 7.5) and about -2.6, outside the rounding;
                // pixel (12, 12) gives 11.5.
                const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - side / 2.0f) - (side / 2.0f - radius);
                const float depth =
                    radius - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
                texture->SetPixel(x, y, Color::White().WithAlpha(alphaAt(depth)));
            }
        }
        return texture;
    };
}

float Solid(float depth) {
    // Half a pixel either side of the edge blends from clear to opaque, which smooths the outline.
    return Math::Clamp01(depth + 0.5f);
}

auto Rim(float thickness) {
    // The shape less the same shape shrunk by the thickness. For a thickness of 3, depth 1.5 gives
    // 1 - 0 and depth 5 gives 1 - 1.
    return [thickness](float depth) { return Solid(depth) - Solid(depth - thickness); };
}

auto Faded(float width) {
    return [width](float depth) { return glm::smoothstep(0.0f, width, depth); };
}

/// A few pixels between the borders give the stretched part something to sample.
int SlicedSide(float border) {
    // Shapes add 2 to their border, so at least 4 pixels remain between: a border of 8 makes a
    // side of 24, and 24 - 2 * 10 = 4.
    return 2 * static_cast<int>(std::ceil(border)) + 8;
}

} // namespace

Sprite Sprite::Cached(const std::string& name, const std::function<Source()>& describe) {
    static std::map<std::string, std::shared_ptr<Source>> sources;
    std::shared_ptr<Source>& source = sources[name];
    // If `describe` throws, the entry stays null and the next call tries again. Sources stay in
    // the map until the program ends, so their textures do too.
    if (!source) source = std::make_shared<Source>(describe());
    return Sprite(source);
}

Sprite Sprite::Named(const std::string& name) {
    if (name.starts_with(EmojiPrefix)) return Emoji(name.substr(EmojiPrefix.size()));
    const std::string file = FileOf(name);
    if (!Assets::Exists(file)) {
        Log::Error("assets/{} is missing", file);
        return {};
    }
    // The full name is the key, so each colour of one file has its own source and texture.
    return Cached(name, [&] {
        const std::string svg = Recoloured(Assets::ReadText(file), name);
        CheckSvgElements(svg, file);
        const Vec2 size = SvgSize(svg, file);
        // Drawn small at once, so that what the drawing refuses is found here and not when it is first shown.
        PaintSvg(svg, Vec2(4), file);
        return Source{name, size, [=] { return PaintSvg(svg, size, file); }};
    });
}

Sprite Sprite::Emoji(const std::string& character) {
    std::string_view text = character;
    // Only the first character is drawn. Any that follow, such as a variation selector, stay in
    // the name and so make a separate cache entry.
    const char32_t code = text.empty() ? 0 : Fonts::TakeCharacter(text);
    if (code == 0 || !Fonts::HasEmoji(code)) {
        Log::Error("The colour font has no \"{}\"", character);
        return {};
    }
    const std::string name = std::string(EmojiPrefix) + character;
    return Cached(name, [&] {
        return Source{name, Vec2(Fonts::EmojiPixels), [code] { return Fonts::PaintEmoji(code); }};
    });
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    return Generated(Vec2(texture->Width(), texture->Height()), [texture] { return texture; });
}

Sprite Sprite::Generated(Vec2 size, std::function<std::shared_ptr<Texture>()> paint) {
    return Sprite(std::make_shared<Source>(Source{"", size, std::move(paint)}));
}

Sprite Sprite::Shape(const std::string& key, int side, float radius, float border,
                     std::function<float(float)> alphaAt) {
    // Only the key tells shapes apart, so it must spell out every parameter that changes the
    // pixels, and must not clash with a picture's name. The source itself is left nameless.
    return Cached(key, [&] { return Source{"", Vec2(side), ShapePainter(side, radius, alphaAt), border}; });
}

Sprite Sprite::RoundedRect(float radius) {
    return Shape(fmt::format("rect {}", radius), SlicedSide(radius), radius, radius + 2, Solid);
}

Sprite Sprite::RoundedFrame(float radius, float thickness) {
    const float border = std::max(radius, thickness);
    return Shape(fmt::format("frame {} {}", radius, thickness), SlicedSide(border), radius, border + 2, Rim(thickness));
}

Sprite Sprite::SoftRect(float radius, float blur) {
    // The fade runs inward from the outer edge, so the outer corners need the sum: with radius 8
    // and blur 6 they are 14, and the contour 6 units in, where it turns opaque, has corners of 8.
    const float border = radius + blur;
    return Shape(fmt::format("soft {} {}", radius, blur), SlicedSide(border), border, border + 2,
                 Faded(std::max(blur, 1.0f)));
}

Sprite Sprite::Circle() {
    // A radius of half the side brings the corner arcs together into a circle.
    return Shape("disc solid", DiscPixels, DiscPixels / 2, 0, Solid);
}

Sprite Sprite::Ring(float thickness) {
    // Turns the fraction into pixels: 0.25 gives 0.25 * 256 / 2 = 32.
    return Shape(fmt::format("ring {}", thickness), DiscPixels, DiscPixels / 2, 0, Rim(thickness * DiscPixels / 2));
}

Sprite Sprite::Glow() {
    return Shape("disc faded", DiscPixels, DiscPixels / 2, 0, Faded(DiscPixels / 2));
}

const std::string& Sprite::Name() const {
    // An empty sprite has no string to refer to, and a reference to a local one would dangle.
    static const std::string none;
    return _source ? _source->name : none;
}

Vec2 Sprite::Size() const {
    return _source ? _source->size : Vec2(0);
}

float Sprite::Border() const {
    return _source ? _source->border : 0;
}

std::shared_ptr<Texture> Sprite::GetTexture() const {
    if (!_source) return nullptr;
    // Taking the painter out of the source also frees what it captured, such as the SVG text, once
    // the texture is made.
    if (!_source->texture) _source->texture = std::exchange(_source->paint, nullptr)();
    return _source->texture;
}

Json Sprite::ToJson() const {
    return Name();
}

Sprite Sprite::FromJson(const JsonReader& reader) {
    const auto name = reader.As<std::string>();
    if (name.empty()) return {};
    // A missing file is reported through the reader, while Named would only log it and give an
    // empty sprite. An emoji is left to Named.
    if (!name.starts_with(EmojiPrefix) && !Assets::Exists(FileOf(name)))
        reader.Fail("assets/" + FileOf(name) + " is missing");
    return Named(name);
}
