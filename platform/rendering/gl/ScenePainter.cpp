/*
 * Paints a frame in a fixed order: opaque things, sky, shadows, outlines, world canvases,
 * transparent things and last the screen canvases. DrawView sets the GL state for each stage, and
 * the draw methods rely on what it left. A draw picks a shader variant with Use, binds its
 * geometry through the store and ends in glDrawElements, adding to the statistics that Draw
 * returns.
 */
#include "platform/rendering/gl/ScenePainter.h"

#include <GLES3/gl3.h>

#include "platform/core/Time.h"
#include "platform/particles/ParticleAtlas.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Outline.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Skeleton.h"
#include "platform/rendering/SkyDome.h"

namespace {

/// First-person things have the front of the depth buffer to themselves.
constexpr float FirstPersonDepth = 0.1f;

Vec3 Linear(Color color) {
    return glm::pow(Vec3(color.ToVector()), Vec3(2.2f));
}

void SetLook(const GlProgram& program, const MaterialLook& look, bool hasHaze) {
    program.Set("uColor", look.color.ToVector());
    program.Set("uWash", look.wash.ToVector());
    program.Set("uEmission", Vec3(look.emission.ToVector()));
    program.Set("uGlow", look.isUnlit ? 1.0f : 0.0f);
    // Only the fraction is kept, worked out in double, so that the offset stays precise after
    // hours of play: 0.3 a second gives 3.6 after 12 seconds, which looks the same as 0.6 on a
    // repeating texture.
    program.Set("uScroll", Vec2(glm::fract(glm::dvec2(look.scroll) * Time::Now())));
    const RenderSettings& settings = RenderSettings::Current();
    program.Set("uHaze", Vec4(Vec3(settings.haze.ToVector()), hasHaze ? 1 / settings.hazeDistance : 0));
}

// The source factor is one because the store has already multiplied textures by alpha. Blended
// things are tested against depth but do not write it, so they cannot cut holes in each other.
void SetBlending(bool isOn) {
    (isOn ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!isOn);
}

} // namespace

ScenePainter::ScenePainter() : _particleShapes(ParticleAtlas::Paint()), _skyDome(BuildSkyDome()) {}

RenderStatistics ScenePainter::Draw(bool hasScreenCanvases) {
    _statistics = {};
    const Color background = RenderSettings::Current().background;
    // Must come before the clear, which leaves the depth buffer alone while depth writing is off.
    SetBlending(false);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (const Camera* camera = Camera::Current()) DrawView(*camera);
    if (hasScreenCanvases) {
        const CanvasPainter::Statistics screen = _canvases.DrawScreen();
        Count(screen.triangles, screen.drawCalls);
    }
    _store.DropUnused();
    return _statistics;
}

void ScenePainter::DrawView(const Camera& camera) {
    const DrawList list(camera);
    _viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    _eye = camera.Node().Position();
    // Programs keep their uniforms from the last view, so each must be given the new camera at its
    // next use.
    for (auto& [features, variant] : _variants) variant.isSetForFrame = false;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);

    // Hands get depths from 0 to 0.1 and the world from 0.1 to 1, so a hand stays in front even
    // where it reaches into a wall.
    glDepthRangef(0, FirstPersonDepth);
    DrawOpaque(list.firstPerson);
    glDepthRangef(FirstPersonDepth, 1);
    DrawOpaque(list.world);
    if (list.SeesSky()) DrawSky();

    SetBlending(true);
    DrawQuads(list.shadows);
    glEnable(GL_STENCIL_TEST);
    int stencil = 0;
    // Runs from 1 to 255 and then starts again at 1. It skips 0, the cleared value, which would
    // keep an outline from being painted at all.
    for (const OutlinedItems& outlined : list.outlines) DrawOutline(outlined, 1 + stencil++ % 255);
    glDisable(GL_STENCIL_TEST);

    // With no layout bound, an index buffer bound by the canvases cannot end up in the last mesh's
    // layout.
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    const CanvasPainter::Statistics signs = _canvases.DrawWorld(_viewProjection, _eye, camera.layerMask);
    Count(signs.triangles, signs.drawCalls);

    SetBlending(true);
    glDepthFunc(GL_LEQUAL);
    DrawTransparent(list.world);
    glDepthRangef(0, FirstPersonDepth);
    DrawTransparent(list.firstPerson);

    glDepthRangef(0, 1);
    SetBlending(false);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void ScenePainter::DrawSky() {
    const Material& sky = RenderSettings::Current().sky;
    if (!sky) return;
    // Exposure scales light, while the tint is still gamma-coded, hence the root: exposure 2
    // multiplies the tint by about 1.37, and 1.37 to the power 2.2 is 2 again. A negative exposure
    // counts as 0, as its root would not be a number.
    const Vec3 tint =
        Vec3(sky.GetColor("_Tint").ToVector()) * std::pow(std::max(sky.GetFloat("_Exposure"), 0.0f), 1 / 2.2f);
    // Puts the whole dome at depth 1, however small it is. GL_LEQUAL then lets it through only
    // where the depth is still the cleared 1.
    glDepthRangef(1, 1);
    DrawMesh({_skyDome, Material({.color = Color::FromVector({tint, 1}), .isUnlit = true}),
              Math::Compose(_eye, Math::Euler(0, sky.GetFloat("_Rotation"), 0), Vec3(0.05f))},
             false);
    glDepthRangef(FirstPersonDepth, 1);
}

void ScenePainter::DrawOpaque(const DrawList::Layer& layer) {
    for (const DrawItem& item : layer.opaque) DrawMesh(item);
}

// Merges two lists that must both run from far to near, and joins neighbouring quads of one
// texture into one draw. With meshes at 9 and 4 and quads of one texture at 6, 5 and 3, it draws
// mesh 9, quads 6 and 5 together, mesh 4, then quads 3. At equal distances the quads go first.
void ScenePainter::DrawTransparent(const DrawList::Layer& layer) {
    auto mesh = layer.transparent.begin();
    QuadBatch waiting;
    for (const QuadBatch& quads : layer.quads) {
        const auto isMeshDue = [&] { return mesh != layer.transparent.end() && mesh->distance > quads.distance; };
        if (isMeshDue() || quads.texture != waiting.texture) DrawQuads(std::exchange(waiting, {quads.texture}));
        while (isMeshDue()) DrawMesh(*mesh++);
        waiting.vertices.insert(waiting.vertices.end(), quads.vertices.begin(), quads.vertices.end());
    }
    DrawQuads(waiting);
    while (mesh != layer.transparent.end()) DrawMesh(*mesh++);
}

void ScenePainter::DrawOutline(const OutlinedItems& outlined, int stencil) {
    const Outline& outline = *outlined.outline;
    const OutlinePass& seen = outline.style == OutlineStyle::Single ? outline.single : outline.front;
    const bool showsHidden = outline.style == OutlineStyle::FrontBack && outline.back.enabled;
    // Each pixel is painted once, and the fills come first, so the lines are left with only the rim.
    glStencilFunc(GL_NOTEQUAL, stencil, 0xFF);
    // Only pixels that also pass the depth test are marked, so the hidden parts stay open for the
    // back pass.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const bool isLine : {false, true}) {
        const auto draw = [&](const OutlinePass& pass) {
            const Color color = isLine ? pass.color : pass.fillColor;
            // A disabled pass is still drawn, in the clear colour, for its stencil marks. Without
            // them the line would cover the inside as well.
            DrawSilhouettes(outlined.items, pass.enabled ? color : Color::Clear(), isLine ? outline.width : 0);
        };
        draw(seen);
        if (!showsHidden) continue;
        // What hides the object may be anything but the player's own hands.
        glDepthRangef(FirstPersonDepth, FirstPersonDepth);
        // All of it now lies at depth 0.1, which passes in front of a wall at 0.4 but not a hand
        // at 0.03. Pixels the front pass has marked are left out.
        draw(outline.back);
        glDepthRangef(FirstPersonDepth, 1);
    }
}

void ScenePainter::DrawSilhouettes(const std::vector<DrawItem>& items, Color color, float width) {
    (width > 0 ? glDisable : glEnable)(GL_CULL_FACE);
    // The width counts pixels on a screen 1080 high, and clip space is 2 high, so 5.4 becomes
    // 0.01. Dividing by the aspect below keeps the line equally thick sideways.
    const float height = 2 * width / 1080;
    for (const DrawItem& item : items) {
        const GlProgram& program = Use(Silhouette | (item.pose.empty() ? 0 : Skinned));
        program.Set("uColor", color.ToVector());
        program.Set("uWidth", Vec2(height / Camera::Current()->Aspect(), height));
        _store.BindWelded(item.mesh);
        Submit(program, item);
    }
}

void ScenePainter::DrawMesh(const DrawItem& item, bool hasHaze) {
    const MaterialLook& look = item.material.Look();
    const GlProgram& program = Use((item.pose.empty() ? 0 : Skinned) | (look.picture ? Textured : 0));
    SetLook(program, look, hasHaze);
    if (look.picture) _store.Bind(look.picture.GetTexture(), true);
    _store.Bind(item.mesh);
    glEnable(GL_CULL_FACE);
    Submit(program, item);
}

void ScenePainter::DrawQuads(const QuadBatch& quads) {
    if (quads.vertices.empty()) return;
    const GlProgram& program = Use(Textured);
    SetLook(program, {}, false);
    program.Set("uModel", Mat4(1));
    _store.Bind(quads.texture ? quads.texture : _particleShapes, false);
    _store.BindQuads(quads.vertices);
    // Four vertices make two triangles, so 12 vertices give 6 triangles and 18 indices.
    const int triangles = static_cast<int>(quads.vertices.size() / 2);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr);
    Count(triangles);
}

void ScenePainter::Submit(const GlProgram& program, const DrawItem& item) {
    if (item.pose.empty()) {
        program.Set("uModel", item.transform);
    } else {
        // Transposing turns a bone's rows into columns, and the last row, the same for all affine
        // transforms, is dropped. A bone so takes three vectors instead of four.
        std::vector<glm::mat3x4> rows;
        for (const Mat4& bone : item.pose) rows.emplace_back(glm::transpose(bone));
        glUniform4fv(program.Location("uBones"), static_cast<GLsizei>(rows.size() * 3), &rows[0][0].x);
    }
    // A mirroring transform reverses the winding, and without the switch its faces would be culled
    // inside out. For a posed mesh the first bone decides.
    const bool isMirrored = glm::determinant(glm::mat3(item.pose.empty() ? item.transform : item.pose.front())) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    const int triangles = item.triangleCount > 0 ? item.triangleCount : item.mesh.TriangleCount();
    glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(item.firstTriangle * 3 * sizeof(std::uint32_t)));
    Count(triangles);
}

const GlProgram& ScenePainter::Use(int features) {
    Variant& variant = _variants[features];
    if (!variant.program) {
        std::vector<std::string> defines;
        if (features & Skinned) defines.push_back(fmt::format("BONES {}", Skeleton::MaxBones));
        if (features & Textured) defines.emplace_back("TEXTURED");
        if (features & Silhouette) defines.emplace_back("SILHOUETTE");
        variant.program = std::make_unique<GlProgram>("mesh", defines);
    }
    const GlProgram& program = *variant.program;
    program.Use();
    // The rest is the same for a whole view, so it is set only at the variant's first use in it.
    if (std::exchange(variant.isSetForFrame, true)) return program;

    const RenderSettings& settings = RenderSettings::Current();
    program.Set("uViewProjection", _viewProjection);
    program.Set("uEye", _eye);
    program.Set("uLightDirection", Math::Normalized(settings.lightDirection));
    program.Set("uLightColor", Linear(settings.lightColor));
    program.Set("uSkyAmbient", Linear(settings.skyAmbient));
    program.Set("uGroundAmbient", Linear(settings.groundAmbient));
    return program;
}

void ScenePainter::Count(int triangles, int drawCalls) {
    _statistics.triangles += triangles;
    _statistics.drawCalls += drawCalls;
}
