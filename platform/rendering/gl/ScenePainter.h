/// Draws one camera's view and the canvases into the bound framebuffer. It needs a current GL context.
#pragma once

#include <map>
#include <memory>

#include "platform/canvas/CanvasPainter.h"
#include "platform/rendering/DrawList.h"
#include "platform/rendering/RenderStatistics.h"
#include "platform/rendering/gl/GlProgram.h"
#include "platform/rendering/gl/GpuStore.h"

struct OutlinePass;

class ScenePainter {
public:
    ScenePainter();

    RenderStatistics Draw(bool hasScreenCanvases = true);

private:
    /// The bits that pick a variant of the mesh shaders.
    enum Feature { Skinned = 1, Textured = 2, Silhouette = 4 };

    struct Variant {
        std::unique_ptr<GlProgram> program;
        // Cleared at the start of each view; Use sets it once the camera and light are in the
        // program.
        bool isSetForFrame = false;
    };

    void DrawView(const Camera& camera);
    void DrawSky();
    void DrawOpaque(const DrawList::Layer& layer);
    void DrawTransparent(const DrawList::Layer& layer);
    void DrawOutline(const OutlinedItems& outlined, int stencil);
    void DrawSilhouettes(const std::vector<DrawItem>& items, Color color, float width);
    void DrawMesh(const DrawItem& item, bool hasHaze = true);
    void DrawQuads(const QuadBatch& quads);
    // The program must be in use and the mesh's layout bound.
    void Submit(const GlProgram& program, const DrawItem& item);
    const GlProgram& Use(int features);
    void Count(int triangles, int drawCalls = 1);

    // Filled by Use as combinations are first needed, keyed by the Feature bits: 3 is skinned and
    // textured.
    std::map<int, Variant> _variants;
    GpuStore _store;
    CanvasPainter _canvases;
    // Stands in for the texture of quads that have none.
    std::shared_ptr<Texture> _particleShapes;
    Mesh _skyDome;
    // This and the eye are set by DrawView before it draws anything, because Use copies them into
    // the programs.
    Mat4 _viewProjection{1};
    Vec3 _eye;
    RenderStatistics _statistics;
};
