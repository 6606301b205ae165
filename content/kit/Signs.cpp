/*
 * Puts lettering and pictures on flat world-space canvases, bare or mounted on a modelled board or
 * poster. Everything passes through AddSheet, which converts metres to canvas units and returns
 * the stretched child that carries the label or image. Boards build their mesh first, then hang
 * sheets on it, further out along +z than the surface behind so that nothing flickers.
 */
#include "content/kit/Signs.h"

#include "content/kit/Placing.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

namespace Content {

namespace {

constexpr float UnitsPerMetre = 200;

// The rectangle has 200 units per metre and the object is scaled by 1/200, so the two cancel out
// and the sheet measures `size` metres. The extra half turn makes it readable from +z.
RectTransform& AddSheet(SceneObject& parent, Vec3 position, float yaw, Vec2 size) {
    SceneObject& object = parent.AddChild("Sheet");
    Canvas& canvas = object.Add<Canvas>(CanvasSpace::World);
    // The shorter side sets the range: 0.3 m gives 12 + 15 = 27.
    canvas.drawDistance = 12 + 50 * std::min(size.x, size.y);
    canvas.Rectangle().SetSize(size * UnitsPerMetre);
    object.SetLocalPosition(position);
    object.SetLocalEulerAngles({0, yaw + 180, 0});
    object.SetLocalScale(Vec3(1 / UnitsPerMetre));
    RectTransform& content = canvas.Rectangle().AddChild("Content");
    content.Stretch();
    return content;
}

} // namespace

Label& AddLettering(SceneObject& parent, Vec3 position, float yaw, Vec2 size, Color color) {
    Label& label = AddSheet(parent, position, yaw, size).Node().Add<Label>();
    label.SetStyle({.size = size.y * UnitsPerMetre * 0.75f, .minimumScale = 0.2f});
    label.SetColor(color);
    return label;
}

SceneObject& AddPicture(SceneObject& parent, Vec3 position, float yaw, const Sprite& picture, float size) {
    SceneObject& content = AddSheet(parent, position, yaw, Vec2(size)).Node();
    content.Add<Image>().SetSprite(picture);
    // The sheet, not the image's node, so moving or hiding the result takes the whole canvas
    // along.
    return *content.Parent();
}

SceneObject& AddSign(SceneObject& parent, Vec3 position, float yaw, const LocalizedString& text, const Sprite& picture,
                     Color color, Vec2 size) {
    // Its left, as it is read, is its own +x.
    const float badge = size.y * 0.62f, badgeX = size.x / 2 - badge * 0.7f;
    SceneObject& sign = AddDecor(parent, "Sign", position, yaw, [&](MeshBuilder& m) {
        m.Paint(Paints::White).Box({0, 0, 0.025f}, {size + 0.07f, 0.05f}, 0.025f);
        m.Glow(color, 0.5f).Panel({0, 0, 0.056f}, size);
        m.Paint(color.Shaded(0.8f)).Cylinder({badgeX, 0, 0}, {badgeX, 0, 0.07f}, badge + 0.035f, 16);
        m.Glow(Paints::White).Disc({badgeX, 0, 0.076f}, badge, Math::Forward, 16);
    });
    AddPicture(sign, {badgeX, 0, 0.09f}, 0, picture, badge * 1.45f);
    // 1.7 is the badge's 0.7 inset plus its radius, so change them together. At the default size
    // the badge's inner edge is at 0.52, and the text area runs from there to -1.1.
    const float textWidth = size.x - badge * 1.7f;
    AddLettering(sign, {(textWidth - size.x) / 2, 0, 0.07f}, 0, {textWidth - 0.18f, size.y * 0.8f}, Color::White())
        .SetText(text);
    return sign;
}

SceneObject& AddPoster(SceneObject& parent, Vec3 position, float yaw, const LocalizedString& text,
                       const Sprite& picture, Color color) {
    SceneObject& poster = AddDecor(parent, "Poster", position, yaw, [&](MeshBuilder& m) {
        m.Paint(Paints::White).Box({0, 0, 0.01f}, {0.8f, 1.08f, 0.02f});
        m.Paint(color).Panel({0, 0, 0.025f}, {0.73f, 1.01f});
        m.Paint(Color::Lerp(color, Paints::White, 0.55f)).Disc({0, 0.16f, 0.03f}, 0.3f, Math::Forward, 16);
    });
    AddPicture(poster, {0, 0.16f, 0.04f}, 0, picture, 0.46f);
    Label& slogan = AddLettering(poster, {0, -0.32f, 0.04f}, 0, {0.66f, 0.3f}, Color::White());
    // Overrides the 0.3 * 200 * 0.75 = 45 units from AddLettering; 24 units are 0.12 m.
    slogan.SetStyle({.size = 24, .lineSpacing = 0.9f});
    slogan.SetText(text);
    return poster;
}

} // namespace Content
