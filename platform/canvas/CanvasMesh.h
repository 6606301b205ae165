/// The triangles that graphics paint, brought into world or screen space and cut to their masks.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/canvas/CanvasSystem.h"
#include "platform/pictures/Texture.h"

class CanvasMesh {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        /// Straight alpha on the way in; multiplied by alpha once stored.
        Vec4 color;
        /// For a distance field, coverage is its alpha times x plus y. Zero for an ordinary picture.
        Vec2 edge;
    };

    /// A run of vertices that sample one texture, or plain white.
    struct Piece {
        std::shared_ptr<Texture> texture;
        /// How many times the texture may be halved and still have a texel for each pixel.
        int halvings;
        std::size_t firstVertex;
    };

    /// Before each graphic. `pixelsPerWorldUnit` is 1 on the screen.
    void Begin(const CanvasItem& item, float pixelsPerWorldUnit);
    /// Of the graphic's own space.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// For what is added next; `unitsPerTexel` is how large it is drawn.
    void UseTexture(std::shared_ptr<Texture> texture, float unitsPerTexel);
    /// A convex one.
    void AddPolygon(std::span<const Vertex> corners);
    void AddQuad(Rect place, Rect uv, Color bottom, Color top, Vec2 edge = Vec2(0));

    std::vector<Vertex> vertices;
    std::vector<Piece> pieces;

private:
    void ClipPolygon(int axis, float limit, float side);

    CanvasItem _item;
    float _pixelsPerUnit = 1;
    std::vector<Vertex> _polygon;
};
