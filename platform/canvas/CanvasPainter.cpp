/*
 * Paints the canvases into meshes on the CPU and draws those with one program and one atlas. Both
 * draw methods first bring the layouts up to date, then have PaintItems run the graphics back to
 * front, and hand the mesh to Resources::Draw. That moves the texture coordinates into the atlas
 * and submits everything in one call, or in more when the atlas fills up on the way.
 */
#include "platform/canvas/CanvasPainter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/application/Application.h"
#include "platform/canvas/CanvasAtlas.h"
#include "platform/canvas/CanvasMesh.h"
#include "platform/canvas/Graphic.h"
#include "platform/core/Engine.h"
#include "platform/rendering/gl/GlProgram.h"

namespace {

using Vertex = CanvasMesh::Vertex;

// Leaves out graphics too faint to show in 8 bits, and those scaled to nothing, whose pixels per
// unit are 0.
void PaintItems(CanvasMesh& mesh, const std::vector<Canvas*>& roots, float pixelsPerWorldUnit) {
    for (const CanvasItem& item : CanvasSystem::ItemsOf(roots)) {
        const Graphic* graphic = item.rectangle->graphic;
        if (!graphic || !graphic->IsEnabled() || item.alpha * graphic->Alpha() < 1 / 255.0f) continue;
        mesh.Begin(item, pixelsPerWorldUnit);
        if (mesh.PixelsPerUnit() > 0) graphic->Paint(mesh);
    }
}

} // namespace

struct CanvasPainter::Resources {
    Resources() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        GLuint location = 0;
        // Locations 0 to 3 go to position, uv, color and edge in this order, and the program's
        // inputs must match.
        for (const auto& [count, offset] :
             {std::pair(3, offsetof(Vertex, position)), std::pair(2, offsetof(Vertex, uv)),
              std::pair(4, offsetof(Vertex, color)), std::pair(2, offsetof(Vertex, edge))}) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<void*>(offset));
        }
        glBindVertexArray(0);
    }

    ~Resources() {
        glDeleteBuffers(1, &buffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    // Rewrites the mesh's uv in place, so a mesh can be drawn only once.
    void Draw(CanvasMesh& mesh, const Mat4& viewProjection, bool testsDepth, Statistics& statistics) {
        if (mesh.vertices.empty()) return;
        program.Use();
        program.Set("uViewProjection", viewProjection);
        atlas.Bind();
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnable(GL_BLEND);
        // The vertex colours and the atlas are already multiplied by alpha, so the source is taken
        // whole.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        if (!testsDepth) glDisable(GL_DEPTH_TEST);

        const std::span<Vertex> all = mesh.vertices;
        std::size_t drawn = 0;
        for (std::size_t i = 0; i < mesh.pieces.size(); ++i) {
            const CanvasMesh::Piece& piece = mesh.pieces[i];
            const Texture& texture = piece.texture ? *piece.texture : white;
            std::optional<Rect> place = atlas.Find(texture, piece.halvings);
            // What has been prepared so far refers to the atlas as it is now, so it must be drawn
            // before Clear. If the piece that starts at vertex 60 finds no room, vertices 0 to 59
            // go out and the next batch starts at 60. The second Find succeeds, since Find reduces
            // any texture until it fits an empty atlas.
            if (!place) {
                Submit(all.subspan(drawn, piece.firstVertex - drawn), statistics);
                drawn = piece.firstVertex;
                atlas.Clear();
                place = atlas.Find(texture, piece.halvings);
            }
            const std::size_t end = i + 1 < mesh.pieces.size() ? mesh.pieces[i + 1].firstVertex : all.size();
            // From 0 to 1 across the picture to the picture's place in the atlas.
            for (std::size_t v = piece.firstVertex; v < end; ++v) all[v].uv = place->Min() + place->Size() * all[v].uv;
        }
        Submit(all.subspan(drawn), statistics);

        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }

    // Needs the vertex array and buffer bound. Each call replaces the buffer's whole content, so
    // drawing starts at vertex 0 again.
    static void Submit(std::span<const Vertex> vertices, Statistics& statistics) {
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(vertices.size() / 3);
    }

    GlProgram program{"canvas"};
    CanvasAtlas atlas;
    // Gives pieces without a texture something to sample that leaves their vertex colour as it is,
    // so they stay in the same batch.
    Texture white{1, 1, Color::White()};
    GLuint vertexArray = 0;
    GLuint buffer = 0;
};

CanvasPainter::CanvasPainter() : _resources(std::make_unique<Resources>()) {}

CanvasPainter::~CanvasPainter() = default;

CanvasPainter::Statistics CanvasPainter::DrawWorld(const Mat4& viewProjection, Vec3 eye, std::uint32_t layerMask) {
    Canvas::UpdateLayouts();
    std::vector<Canvas*> roots = Engine::Get<CanvasSystem>().Roots(CanvasSpace::World);
    const auto distanceTo = [eye](const Canvas* canvas) { return glm::distance(canvas->Node().Position(), eye); };
    // Blending needs the farthest first. Distance is measured to each canvas's position, not to
    // its nearest point.
    std::ranges::stable_sort(roots, std::greater(), distanceTo);
    // The length of the matrix's second row is the vertical zoom. With a 90 degree view it is 1,
    // so a screen 1000 pixels high gives 500 pixels to a metre at one metre, and 250 at two.
    const float pixelsAtOneMetre = Screen::Size().y / 2 * glm::length(Vec3(glm::transpose(viewProjection)[1]));

    // Kept apart because depth testing is set per draw. Those that ignore depth come last, even if
    // they are farther away.
    CanvasMesh amongThings;
    CanvasMesh overThings;
    for (Canvas* canvas : roots) {
        const Vec4 seen = viewProjection * Vec4(canvas->Node().Position(), 1);
        // A generous margin of three diagonals, since only the canvas's position is tested and its
        // edges may still be in view.
        const float reach = glm::length(canvas->Rectangle().Size() * Vec2(canvas->Node().WorldScale())) * 3;
        const bool isInView = std::max(std::abs(seen.x), std::abs(seen.y)) < seen.w + reach;
        if (!isInView || distanceTo(canvas) > canvas->drawDistance || !(layerMask >> canvas->Node().Layer() & 1))
            continue;
        // The lower bound keeps the scale finite and positive for a canvas whose position is level
        // with the eye or behind it.
        PaintItems(canvas->ignoresDepth ? overThings : amongThings, {canvas},
                   pixelsAtOneMetre / std::max(seen.w, 0.1f));
    }
    Statistics statistics;
    _resources->Draw(amongThings, viewProjection, true, statistics);
    _resources->Draw(overThings, viewProjection, false, statistics);
    return statistics;
}

CanvasPainter::Statistics CanvasPainter::DrawScreen() {
    Canvas::UpdateLayouts();
    CanvasMesh mesh;
    PaintItems(mesh, Engine::Get<CanvasSystem>().Roots(CanvasSpace::Screen), 1);
    Statistics statistics;
    // One unit is one pixel, and the deep range keeps tilted or shifted graphics from being cut
    // off.
    _resources->Draw(mesh, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -1e4f, 1e4f), false, statistics);
    return statistics;
}
