/*
 * Builds the scene in which clothes can be tried on a prisoner. BuildStage sets up the camera and
 * the turning figure, and BuildClothesPreviewScene lays the popup's panels over it and hands the
 * popup the figure's skin and suit components. The three build buttons are made directly, while
 * the category and item panels get templates from which to make theirs.
 */
#include "content/scenes/ClothesPreviewScene.h"

#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "content/characters/Figures.h"
#include "devtools/clothes/GUIClothesPopup.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Layout.h"
#include "platform/modelling/MeshBuilder.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderSettings.h"

namespace Content {
namespace {

using namespace Prototypes::Clothes::Scripts;

constexpr Vec2 ButtonSize{250, 120};
constexpr float Gap = 10;

class Turntable final : public Component {
    void EachFrame(float deltaTime) override {
        // In degrees, scaled by the frame's time, so a full turn takes 360 / 25 = 14.4 seconds at
        // any frame rate.
        Node().SetRotation(Node().Rotation() * Math::Euler(0, 25 * deltaTime, 0));
    }
};

// Gives the object its face and its Button and returns the label, which the caller fills or passes
// on. The label keeps 12 from the edges, which leaves 226 by 96 for the words.
Label& MakeButton(SceneObject& object, std::uint32_t color) {
    auto& face = object.Add<Image>();
    face.SetSprite(Sprite::RoundedRect(26));
    face.SetColor(Color::Hex(color));
    face.Rectangle().SetSize(ButtonSize);
    object.Add<Button>();
    auto& label = object.AddChild("Label").Add<Label>();
    label.Rectangle().Stretch(Insets::All(12));
    label.SetStyle({.wraps = false, .outlineWidth = 4, .outlineColor = Color::Hex(0x1B2B48)});
    return label;
}

// ButtonKind needs a label and a button field. The colour is captured by value, as the builder can
// run after this function has returned.
template <class ButtonKind>
Template DefineButton(const std::string& name, std::uint32_t color) {
    return Template::Define(name, [color](SceneObject& root) {
        Label& label = MakeButton(root, color);
        auto& button = root.Add<ButtonKind>();
        button.label = label;
        button.button = root.Get<Button>();
    });
}

SceneObject& AddPanel(Canvas& canvas, const std::string& name, Vec2 anchor, int columns) {
    auto& layout = canvas.Node().AddChild(name).Add<Layout>(LayoutKind::Grid, Gap);
    layout.cellSize = ButtonSize;
    layout.columns = columns;
    // The panel is moved 40 inwards from its side of the screen. Its width counts a gap for each
    // column, so two columns get 520 where 510 would do. The height of 1040 holds eight rows of
    // 120 and a gap.
    layout.Rectangle().Place(anchor, {anchor.x == 0 ? 40 : -40, 0},
                             {static_cast<float>(columns) * (ButtonSize.x + Gap), 1040});
    return layout.Node();
}

Button& AddBuildButton(SceneObject& panel, BodyStyle build) {
    SceneObject& object = panel.AddChild(EnumName(build));
    MakeButton(object, 0xF28C28).SetText(EnumName(build));
    return object.Get<Button>();
}

/// He wears something from the start, or only his face would hang in the air.
class FirstLook final : public Component {
    void WhenStarted() override {
        auto& suit = Node().Get<PrisonerSuitComponent>();
        Node().Get<PrisonerSkinChanger>().SetSkin({});
        // The suit is initialised before it is told what to wear.
        suit.Init({});
        suit.SetClothesType(ClothesType::InPrison);
    }
};

PrisonerFigure BuildStage() {
    RenderSettings::Current().sky = {};
    SceneObject& eye = SceneObject::Create("Camera");
    // Camera and target share x = 0.15, so the view is straight and the figure stands a little off
    // its middle.
    eye.SetPosition({0.15f, 1.4f, -4.4f});
    eye.LookAt({0.15f, 0.98f, 0});
    eye.Add<Camera>().SetFieldOfView(34);

    SceneObject& stage = SceneObject::Create("Turntable");
    // He begins 20 degrees short of facing the camera squarely.
    stage.SetEulerAngles({0, 160, 0});
    stage.Add<Turntable>();
    MeshBuilder().Paint(0xE4DED0).Cylinder({0, -0.1f, 0}, {}, 0.7f, 32, 0.02f).AddTo(stage);
    SceneObject& model = stage.AddChild("Prisoner");
    // Added before the figure's components exist, which works because FirstLook looks them up when
    // it starts and not when it is added.
    model.Add<FirstLook>();
    return AddPrisonerFigure(model);
}

} // namespace

void BuildClothesPreviewScene() {
    const PrisonerFigure figure = BuildStage();
    Canvas& canvas = Canvas::Create("Clothes Preview");
    auto& popup = canvas.Node().Add<GUIClothesPopup>();
    popup.skinChanger = figure.skinChanger;
    popup.suitComponent = figure.suit;

    SceneObject& builds = AddPanel(canvas, "Builds", Anchor::Left, 1);
    popup.fatButton = AddBuildButton(builds, BodyStyle::Fat);
    popup.thinButton = AddBuildButton(builds, BodyStyle::Thin);
    popup.muscleButton = AddBuildButton(builds, BodyStyle::Muscle);
    popup.categoryPanel = AddPanel(canvas, "Categories", Anchor::Left, 1).Add<GUISuitCategoryPanel>();
    popup.categoryPanel->buttonTemplate = DefineButton<GUISuitCategoryButton>("Suit Category Button", 0xF28C28);
    popup.typePanel = AddPanel(canvas, "Items", Anchor::Right, 2).Add<GUISuitTypePanel>();
    popup.typePanel->buttonTemplate = DefineButton<GUISuitSelector>("Suit Button", 0x3E8E8A);
}

} // namespace Content
