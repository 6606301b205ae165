/*
 * Turns a sprite or a plain colour into canvas shapes. `Paint` settles the area, picks the
 * texture, then draws either a radial fan of triangles or up to nine quads, cut off where the fill
 * ends. The bottom tint reaches only the quads, as the fan has a single colour.
 */
#include "platform/canvas/Image.h"

#include "platform/canvas/CanvasMesh.h"

namespace {

// The smaller ratio wins: a shape of 100 by 50 in an area of 200 by 200 is doubled to 200 by 100
// and centred.
Rect FittedInside(Rect area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return {area.Center().x - size.x / 2, area.Center().y - size.y / 2, size.x, size.y};
}

void PaintSector(CanvasMesh& mesh, Rect area, float share, Color color) {
    const auto corner = [&](Vec2 offset) {
        const Vec2 at = offset / 2.0f + 0.5f;
        return CanvasMesh::Vertex{{area.Min() + area.Size() * at, 0}, at, color.ToVector()};
    };
    const auto onRim = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * Math::Pi), std::cos(turn * 2 * Math::Pi)};
        // Dividing by the larger part pushes the point from the circle out to the square: at an
        // eighth of a turn, (0.71, 0.71) becomes (1, 1).
        return corner(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Steps of an eighth land on the square's corners, so no triangle cuts one off. A share of 0.3
    // gives three, the last from 0.25 to 0.3.
    for (float turn = 0; turn < share; turn += 0.125f) {
        mesh.AddPolygon(std::array{corner({0, 0}), onRim(turn), onRim(std::min(turn + 0.125f, share))});
    }
}

} // namespace

void Image::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
}

void Image::SetNativeSize() {
    if (_sprite) Rectangle().SetSize(_sprite.Size());
}

void Image::Paint(CanvasMesh& mesh) const {
    Rect area = Rectangle().LocalRect();
    if ((!_sprite && !drawsWithoutSprite) || area.width <= 0 || area.height <= 0) return;
    const bool isSliced = _sprite.Border() > 0;
    if (_sprite && !isSliced && preservesAspect) area = FittedInside(area, _sprite.Size());

    const std::shared_ptr<Texture> texture = _sprite.GetTexture();
    mesh.UseTexture(texture, texture && !isSliced ? area.height / texture->Height() : 1 / mesh.PixelsPerUnit());
    if (fillMethod == FillMethod::Radial) return PaintSector(mesh, area, _fillAmount, GetColor());

    // The lines that cut it into nine, on the canvas and in the picture. Without a border only the middle has any size.
    const Vec2 border{std::min({_sprite.Border(), area.width / 2, area.height / 2})};
    const Vec2 uvBorder = isSliced ? _sprite.Border() / _sprite.Size() : Vec2(0);
    const Vec2 lines[] = {area.Min(), area.Min() + border, area.Max() - border, area.Max()};
    const Vec2 uvs[] = {Vec2(0), uvBorder, 1.0f - uvBorder, Vec2(1)};
    const Vec2 filled{fillMethod == FillMethod::Horizontal ? _fillAmount : 1,
                      fillMethod == FillMethod::Vertical ? _fillAmount : 1};
    const Vec2 limit = area.Min() + area.Size() * filled;
    const auto colorAt = [&](float y) {
        return GetColor() * Color::Lerp(bottomTint, Color::White(), (y - area.y) / area.height);
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min{lines[column].x, lines[row].y};
            const Vec2 max{lines[column + 1].x, lines[row + 1].y};
            const Vec2 size = glm::min(max, limit) - min;
            // Skips cells without size and those beyond the fill, which also keeps zero out of the
            // division below.
            if (size.x <= 0 || size.y <= 0) continue;
            // The picture is cut with the quad: a cell 100 wide, filled to 40, takes 40% of its uv
            // width instead of squeezing it all in.
            const Vec2 uvSize =
                Vec2(uvs[column + 1].x - uvs[column].x, uvs[row + 1].y - uvs[row].y) * size / (max - min);
            mesh.AddQuad({min.x, min.y, size.x, size.y}, {uvs[column].x, uvs[row].y, uvSize.x, uvSize.y},
                         colorAt(min.y), colorAt(min.y + size.y));
        }
    }
}
