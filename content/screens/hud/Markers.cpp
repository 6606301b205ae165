// The markers over things in the world, the arrows that point to them, and the speech bubbles.
#include "content/screens/hud/HudPieces.h"
#include "foundation/config/Configs.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "ui/markers/GUIDialogueOnScreenView.h"
#include "ui/markers/GUIObjectOnScreenIndicatorView.h"
#include "ui/markers/GUIPrisonerOnScreenIndicatorView.h"
#include "ui/markers/OffScreenController.h"
#include "ui/markers/OffScreenFactory.h"
#include "ui/markers/OffScreenIndicator.h"
#include "ui/markers/OffScreenTarget.h"

namespace Content::Ui {
namespace {

// Shared by the plain pins and the prisoner's marker, because AddPin places the icon to suit this
// size.
constexpr Vec2 PinSize{92, 120};

struct MarkerLook {
    Color color;
    Sprite icon;
};

/// The task card's icon in a disc like the card's own, on the corner of a marker that the card lights.
void AddCardBadge(IndicatorView& view, RectTransform& corner, float size) {
    // Sticks out of the corner by a quarter of its size: 16 for a badge of 64, 13 for one of 52.
    // Everything else scales from `size` too, except the rim, which stays 5 wide.
    RectTransform& badge = AddRect(corner, "Card Badge", At(Anchor::TopRight, {size / 4, size / 4}, Vec2(size)));
    AddShape(badge, Fill(), Ink, size / 2);
    AddShape(badge, Fill(Insets::All(5)), Cream, size / 2 - 5);
    view.cardBadgeIcon = AddPicture(badge, Fill(Insets::All(size / 6)));
    view.cardBadge = badge;
    // Hidden from the start and without a picture of its own; the view holds both the badge and
    // its icon to fill and show later.
    badge.Node().SetActive(false);
}

/// Fills `place` with a pin that bobs, and gives its icon.
Image& AddPin(RectTransform& place, const MarkerLook& look) {
    Image& pin = AddPicture(place, Fill(), Sprite::Named("markers/pin"));
    pin.SetColor(look.color);
    pin.Node().SetName("Pin");
    // The animator sits on the place and the pin is the child that bobs, so the place itself stays
    // free to be moved to its target. The icon is a child of the pin and bobs with it.
    place.Node().Add<Animator>("Marker");
    // The icon's middle is 19 + 27 = 46 below the top, half the pin's width of 92, which is the
    // middle of a round head that wide.
    return AddPicture(pin.Rectangle(), At(Anchor::Top, {0, -19}, {54, 54}), look.icon);
}

// Defines the marker of one kind as a template. The look is captured by value, since the builder
// may run after this function has returned and a reference would then dangle. Only views that are
// or derive from GUIObjectOnScreenIndicatorView get the image and the animator; for the others
// that branch is not compiled, so they need no such members.
template <class View>
Template DefinePin(const std::string& name, const MarkerLook& look) {
    return Template::Define(name + " Marker", [look](SceneObject& root) {
        auto& view = root.Add<View>();
        view.Rectangle().SetSize(PinSize);
        Image& icon = AddPin(view.Rectangle(), look);
        AddCardBadge(view, view.Rectangle(), 64);
        if constexpr (std::is_base_of_v<GUIObjectOnScreenIndicatorView, View>) {
            view.image = icon;
            view.animator = root.Add<GUIOffScreenObjectsAnimator>();
            view.animator->canvasGroup = root.Add<CanvasGroup>();
            view.animator->config = &Configs::Get<OffScreenObjectsAnimatorConfig>();
        }
    });
}

template <class View>
Template DefineArrow(const std::string& name, const MarkerLook& look) {
    return Template::Define(name + " Arrow", [look](SceneObject& root) {
        auto& view = root.Add<View>();
        view.Rectangle().SetSize({144, 110});
        AddPicture(view.Rectangle(), Fill(), Sprite::Named("markers/arrow")).SetColor(look.color);
        // Its middle is 23 + 32 = 55 from the left, half the arrow's height of 110, so it sits
        // centred in the arrow's round end.
        view.contentView = AddPicture(view.Rectangle(), At(Anchor::Left, {23, 0}, {64, 64}), look.icon).Rectangle();
        // On the badge that stays upright, however the arrow turns.
        AddCardBadge(view, *view.contentView, 52);
    });
}

// Registers pin and arrow under the same identifier, which also goes into the names of both
// templates. The two views must be a pair for one kind of target.
template <class View, class Arrow>
void AddKind(OffScreenFactory& factory, const std::string& identificator, const MarkerLook& look) {
    factory.onScreenViews[identificator] = DefinePin<View>(identificator, look);
    factory.offScreenViews[identificator] = DefineArrow<Arrow>(identificator, look);
}

// The marker has two faces, a request and a health bar, each under a node of its own that the view
// can switch. The request's mark lies inside the interaction part, so it can be hidden alone or
// together with it. The card's badge hangs on the view itself and depends on neither.
Template DefinePrisonerMarker(const MarkerLook& look) {
    return Template::Define("Prisoner Marker", [look](SceneObject& root) {
        auto& view = root.Add<GUIPrisonerOnScreenIndicatorView>();
        view.Rectangle().SetSize(PinSize);
        RectTransform& interaction = AddRect(view.Rectangle(), "Interaction");
        RectTransform& mark = AddRect(interaction, "Request");
        AddPin(mark, look);
        view.interactionContent = interaction.Node();
        view.exclMarkContent = mark.Node();
        AddCardBadge(view, view.Rectangle(), 64);

        RectTransform& combat = AddRect(view.Rectangle(), "Combat");
        view.combatContent = combat.Node();
        view.healthProgressSlider = AddBar(combat, At(Anchor::Bottom, {}, {200, 34}), Red.Shaded(1.1f));
        // Full until the prisoner's real health is set.
        view.healthProgressSlider->SetValue(1);
        AddPicture(view.healthProgressSlider->Rectangle(), At(Anchor::Left, {-30, 0}, {54, 54}),
                   Sprite::Named("hud/heart"));
        // Up close his head is at the top of the screen, and the bar has to come down.
        view.healthSliderMinYPosition = -70;
        view.healthSliderMaxYPosition = 10;
    });
}

/// Gives the bubble's animator and its text.
std::pair<Animator*, Label*> AddBubble(RectTransform& view, Vec2 size, float textSize) {
    // The container starts hidden and carries the animator, while the bubble inside carries the
    // fade group. With its pivot at the bottom the bubble grows out of its tail when it is scaled.
    RectTransform& container = AddRect(view, "Container", At(Anchor::Bottom, {0, 24}, size));
    container.Node().SetActive(false);
    RectTransform& bubble = AddRect(container, "Bubble");
    bubble.SetPivot(Anchor::Bottom);
    bubble.Node().Add<CanvasGroup>();
    AddPicture(bubble, At(Anchor::Bottom, {0, -26}, {60, 30}), Sprite::Named("hud/tail")).SetColor(Ink);
    AddShape(bubble, Fill(), Ink, 34);
    AddShape(bubble, Fill(Insets::All(5)), Color::White(), 29);
    // The outline is made by layers, so their order matters: dark tail, dark shape, white shape,
    // and this light tail last. It reaches from -18 to 6, just past the rim of 5, and so opens the
    // outline where the tail joins the bubble.
    AddPicture(bubble, At(Anchor::Bottom, {0, -18}, {48, 24}), Sprite::Named("hud/tail"));
    return {&container.Node().Add<Animator>("SpeechBubble"),
            &AddText(bubble, Fill(Insets::Sides(24, 12)), {}, textSize)};
}

// Carries a small and a big bubble over the same point, both hidden, for the animator to choose
// from.
void BuildDialogueMarker(SceneObject& root) {
    auto& view = root.Add<GUIDialogueOnScreenView>();
    view.canvasGroup = root.Add<CanvasGroup>();
    view.animator = root.Add<GUIDialogueOnScreenViewAnimator>();
    // The order in `tie` must match the pair from AddBubble, animator first and text second. The
    // view's animator has to be assigned before this, as the tie writes through it.
    std::tie(view.animator->smallAnimator, view.smallDialogueLocalize) = AddBubble(view.Rectangle(), {420, 116}, 34);
    std::tie(view.animator->bigAnimator, view.bigDialogueLocalize) = AddBubble(view.Rectangle(), {560, 170}, 40);
}

// Fills two tables, views for targets on the screen and views for those off it, both keyed by
// identifier. A new kind of target needs its entries here.
OffScreenFactory& AddFactory(SceneObject& object) {
    namespace Id = OffScreenIdentifiers;
    auto& factory = object.Add<OffScreenFactory>();
    factory.pool = object.Add<GameObjectPool>();
    // A bare frame with an empty "Content" child and no picture of its own.
    factory.indicatorPrefab = Template::Define("Indicator", [](SceneObject& root) {
        auto& indicator = root.Add<OffScreenIndicator>();
        indicator.content = indicator.Rectangle().AddChild("Content");
    });

    const Sprite exclamation = Sprite::Named("markers/exclamation");
    // One look for both, so the prisoner's arrow matches his pin. He is registered by hand because
    // his marker is not a plain pin.
    const MarkerLook prisoner{Orange.Shaded(1.15f), exclamation};
    factory.onScreenViews[Id::Prisoner] = DefinePrisonerMarker(prisoner);
    factory.offScreenViews[Id::Prisoner] = DefineArrow<GUIPrisonerOffScreenIndicatorView>(Id::Prisoner, prisoner);
    // Has no entry among the arrows: a dialogue is shown only over its speaker.
    factory.onScreenViews[Id::Dialogue] = Template::Define("Dialogue Marker", BuildDialogueMarker);
    // Objects and fights use the same pair of views and differ only in colour and icon.
    AddKind<GUIObjectOnScreenIndicatorView, GUIObjectOffScreenIndicatorView>(factory, Id::Object, {Gold, exclamation});
    AddKind<GUIObjectOnScreenIndicatorView, GUIObjectOffScreenIndicatorView>(factory, Id::Fight,
                                                                             {Red, Sprite::Emoji("👊")});
    AddKind<GUIBuildingObjectOnScreenIndicatorView, GUIBuildingObjectOffScreenIndicatorView>(
        factory, Id::BuildingObject, {Green, Sprite::Emoji("🔨")});
    AddKind<GUIComeHereOnScreenIndicatorView, GUIComeHereOffScreenIndicatorView>(factory, Id::ComeHere,
                                                                                 {Gold, Sprite::Named("markers/down")});
    AddKind<GUINavigationOnScreenIndicatorView, GUINavigationOffScreenIndicatorView>(factory, Id::Navigation,
                                                                                     {Cream, Sprite::Emoji("👣")});
    AddKind<GUINPCOnScreenIndicatorView, GUINPCOffScreenIndicatorView>(factory, Id::NPC, {Blue, Sprite::Emoji("💬")});
    return factory;
}

} // namespace

// The controller goes on the canvas's own node, where BuildHud looks for it to fill in the areas
// to avoid. The factory lives on a separate object, outside the canvas.
Canvas& BuildMarkers() {
    Canvas& canvas = Canvas::Create("Markers", Order::Markers);
    auto& controller = canvas.Node().Add<OffScreenController>();
    controller.factory = AddFactory(SceneObject::Create("Marker Factory"));
    controller.onScreenContainer = AddRect(canvas.Rectangle(), "On Screen");
    controller.offScreenContainer = AddRect(canvas.Rectangle(), "Off Screen");
    // An arrow must not get lost behind the joystick or the task card.
    auto& arrows = controller.offScreenContainer->Node().Add<Canvas>();
    // A canvas nested in the markers' own, with its sorting overridden, so the arrows are lifted
    // by themselves while the pins stay at the order of the markers.
    arrows.overrideSorting = true;
    arrows.sortingOrder = Order::Arrows;
    controller.leftOffset = controller.rightOffset = 190;
    controller.topOffset = 170;
    controller.bottomOffset = 170;
    // More than a pin bobs.
    controller.clearance = 20;
    return canvas;
}

} // namespace Content::Ui
