/*
 * Assembles the dialogue panel and the two tutorials as trees of rectangles, and hands the parts
 * to the view components that drive them. Each public builder adds a full-size child to the given
 * root, puts its view on it and returns that view by reference, while the scene keeps the objects.
 * Answers are not built here but defined as a template, which goes through the same `MakeOption`
 * as the close button. Parts are created before the fields that refer to them are set, so the
 * order of lines within a builder matters.
 */
#include "content/screens/Overlays.h"

#include "content/screens/kit/ScreenKit.h"
#include "foundation/config/Configs.h"
#include "foundation/config/views/ActivitySpritesConfig.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/InputKindFilter.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "platform/input/PointerRelease.h"
#include "player/dialogues/GUIDialogueOptionAnimator.h"
#include "player/dialogues/GUIDialogueView.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/animators/GUITutorialHand.h"
#include "ui/tutorial/AnimatedTextReveal.h"
#include "ui/tutorial/GUIChiefTutorialView.h"
#include "ui/tutorial/GUIHandTutorialView.h"

namespace Content {
namespace {

using namespace Ui;

// Shared by the answer template and the close button. `rectangle` must already have its size,
// since the card and what lies on it are laid out relative to it.
GUIDialogueOption& MakeOption(RectTransform& rectangle, Color color, OptionStyle style) {
    constexpr float Radius = 36;
    auto& option = rectangle.Node().Add<GUIDialogueOption>();
    option.style = style;
    option.spritesConfig = &Configs::Get<ActivitySpritesConfig>();
    option.animator = rectangle.Node().Add<GUIDialogueOptionAnimator>();
    option.animator->animators = {&AddFade(rectangle, false)};

    RectTransform& card = AddCard(rectangle, Fill(), color, Radius);
    MakeButton(card).OnClick += {&option, &GUIDialogueOption::OnSelected};
    option.backgroundImage = AddShape(card, Fill({16, 16, 16, 24}), Color::White().WithAlpha(0.12f), Radius - 12);
    // Taken from the shape made just above, so both start as the plain rounded panel and the line
    // cannot move up.
    option.defaultSprite = option.closeSprite = option.backgroundImage->GetSprite();
    option.taskIconImage = AddPicture(card, At(Anchor::Left, {-45, 0}, {110, 110}));
    option.optionLocalized = AddTitle(card, Fill({50, 16, 50, 24}), {}, 46);
    // Answers take no key here; if they did, Escape would belong to several options at once.
    if (style == OptionStyle::Close) AddShortcut(card, Key::Escape);
    return option;
}

/// It hangs to the left of its pivot, so that it never covers the speaker's face.
void AddBubble(GUIDialogueView& view, RectTransform& parent) {
    RectTransform& bubble = AddRect(parent, "Bubble", At(Anchor::BottomRight, {}, {740, 280}));
    // A pivot beyond 1 puts the whole bubble to the left of the point it is placed at: with a
    // width of 740 its right edge is 74 away. The 0.25 lets it reach 70 below that point and 210
    // above.
    bubble.SetPivot({1.1f, 0.25f});
    RectTransform& body = AddRect(bubble, "Body");
    body.SetPivot(Anchor::BottomRight);
    // The two dots that lead from the speaker to the bubble. A corner radius of half the size, 15
    // for 30 and 24 for 48, turns the cards into circles.
    for (auto [place, size] : {std::pair(Vec2(-90, 0), 30.0f), {{-124, 22}, 48.0f}}) {
        AddCard(body, At(Anchor::BottomRight, place, Vec2(size)), Cream, size / 2);
    }
    RectTransform& card = AddCard(body, Fill({0, 20, 170, 40}), Cream, 50);
    // The view gets the outer rectangle for placing, while the animator sits on the inner body. An
    // animation can so move or scale the body without disturbing the position.
    view.replicaViewRect = bubble;
    view.replicaViewAnimator = body.Node().Add<Animator>("DialogueBubble");
    view.replicaTextLocalize = AddText(card, Fill({36, 20, 36, 28}), {}, 42);
}

/// A caption for each kind of input, of which one shows.
void AddHint(RectTransform& hand, const std::string& name, const std::string& entry, Vec2 position) {
    RectTransform& hint = AddRect(hand, name, At(Anchor::Center, position, {560, 110}));
    // Both captions fill the same rectangle and rely on their filters not to overlap. The suffix
    // completes the key: `move` becomes `move_touch` and `move_keys`, so both entries must exist
    // in the table.
    for (auto [kind, suffix] : {std::pair(InputKind::Touch, "_touch"), {InputKind::KeyboardAndMouse, "_keys"}}) {
        RectTransform& card = AddCard(hint, Fill(), Navy, 40);
        AddTitle(card, Fill({28, 8, 28, 16}), {"Tutorial", entry + suffix}, 42);
        card.Node().Add<InputKindFilter>(kind);
    }
}

// The root has no size, and its parts are laid out around its centre. It can therefore be put at a
// mere point, such as the zero-sized containers of the hand tutorial.
GUITutorialHand& AddHand(RectTransform& parent) {
    RectTransform& root = AddRect(parent, "Hand", Sized(0, 0));
    AddHint(root, "MoveHint", "move", {40, 290});
    AddHint(root, "LookHint", "look", {0, 190});
    RectTransform& finger = AddRect(root, "Finger", Sized(0, 0));
    AddPicture(finger, Sized(120, 120), Sprite::Ring(0.25f)).Node().SetName("Ripple");
    AddPicture(finger, At(Anchor::Center, {22, -88}, {200, 200}), Sprite::Emoji("👆"));
    finger.Node().Add<InputKindFilter>(InputKind::Touch);

    RectTransform& keys = AddRect(root, "Keys", Sized(0, 0));
    keys.Node().Add<InputKindFilter>(InputKind::KeyboardAndMouse);
    RectTransform& moveKeys = AddRect(keys, "MoveKeys", Sized(0, 0));
    // Places are in key steps of 112, which leaves 12 between keys of 100, and are then shifted by
    // (40, 20). So W is centred at (40, 132), A at (-72, 20), S at (40, 20) and D at (152, 20).
    for (auto [name, place] : {std::pair("W", Vec2(0, 1)), {"A", {-1, 0}}, {"S", {0, 0}}, {"D", {1, 0}}}) {
        RectTransform& key =
            AddCard(moveKeys, At(Anchor::Center, place * 112.0f + Vec2(40, 20), {100, 100}), Cream, 20);
        AddText(key, Fill({0, 0, 0, 8}), LocalizedString::Literal(name), 52);
    }
    AddPicture(keys, Sized(170, 170), Sprite::Emoji("🖱")).Node().SetName("Mouse");

    auto& hand = root.Node().Add<GUITutorialHand>();
    hand.animator = root.Node().Add<Animator>("TutorialHand");
    hand.canvasGroup = root.Node().Add<CanvasGroup>();
    // Invisible but still active, so the view can fade it in. It must let touches through, as it
    // lies right over the controls it explains.
    hand.canvasGroup->SetAlpha(0);
    hand.canvasGroup->SetBlocksTouches(false);
    return hand;
}

} // namespace

GUIDialogueView& BuildDialogueView(RectTransform& root) {
    RectTransform& screen = AddRect(root, "Dialogue");
    auto& view = screen.Node().Add<GUIDialogueView>();
    // The view sits on the screen object and the visible parts under a child of it, so the parts
    // can be switched off while the view's own object stays active.
    RectTransform& parts = AddRect(screen, "Parts");
    parts.Node().Add<PointerRelease>();
    view.componentsTransform = parts.Node();
    AddBubble(view, parts);

    // The answers rise from the bottom right; the first is `initialY` below their container.
    RectTransform& safe = AddSafeArea(parts);
    view.optionsContainer = AddRect(safe, "Options", At(Anchor::BottomRight, {-400, 700}, {0, 0})).Node();
    // The function runs when the template builds an object, which may be long after this builder
    // has returned, so it captures nothing.
    view.optionPrefab = Template::Define("Dialogue Option", [](SceneObject& object) {
        RectTransform& rectangle = RectTransform::Of(object);
        rectangle.SetSize({660, 150});
        MakeOption(rectangle, Green, OptionStyle::Default);
    });
    view.closeButton =
        MakeOption(AddRect(safe, "Close", At(Anchor::BottomLeft, {70, 50}, {400, 150})), Red, OptionStyle::Close);
    view.closeText = {"Player", "close_dialogue"};
    return view;
}

// `controls` must already have its joystick and look area, since both are copied into the view
// here. The two button containers become children of the buttons themselves, so the hand's places
// follow them wherever they are laid out.
GUIHandTutorialView& BuildHandTutorial(RectTransform& root, MobilePlayerInputHandler& controls,
                                       RectTransform& weaponButton, RectTransform& fightButton) {
    RectTransform& screen = AddRect(root, "Hand Tutorial");
    RectTransform& safe = AddSafeArea(screen);
    auto& view = screen.Node().Add<GUIHandTutorialView>();
    view.joystick = controls.joystick;
    view.touchField = controls.lookArea;
    view.joystickPanelContainer = AddRect(safe, "At Joystick", At(Anchor::BottomLeft, {300, 240}, {0, 0}));
    view.touchPanelContainer = AddRect(safe, "At Look Area", At(Anchor::Center, {380, -60}, {0, 0}));
    view.weaponButtonContainer = AddRect(weaponButton, "Hand Place", Sized(0, 0));
    view.fightButtonContainer = AddRect(fightButton, "Hand Place", Sized(0, 0));
    // The hand starts out under the joystick's container, which therefore has to exist by now.
    view.hand = AddHand(*view.joystickPanelContainer);
    return view;
}

GUIChiefTutorialView& BuildChiefTutorial(RectTransform& root) {
    RectTransform& screen = AddRect(root, "Chief Tutorial");
    SceneObject& object = screen.Node();
    // Switched off before the components are added, so that none of them is put on an active
    // object.
    object.SetActive(false);
    object.Add<CanvasGroup>();
    object.Add<PointerRelease>();
    object.Add<KeyShortcut>(std::vector{Key::Enter});
    object.Add<Image>().SetColor(Ink.WithAlpha(0.45f));
    auto& view = object.Add<GUIChiefTutorialView>();
    // The image and the button are on the full-screen object itself, so a tap on the dark
    // background counts as well as one near the speech.
    object.Add<Button>().OnClick += {&view, &GUIChiefTutorialView::OnBackgroundTapped};

    RectTransform& stage = AddRect(AddSafeArea(screen), "Stage", At(Anchor::Bottom, {}, {1640, 620}));
    AddPicture(stage, At(Anchor::BottomLeft, {0, -6}, {500, 620}), Sprite::Named("tutorial/chief"))
        .Node()
        .SetName("Chief");
    RectTransform& speech = AddRect(stage, "Speech", At(Anchor::BottomRight, {0, 80}, {1120, 360}));
    RectTransform& card = AddCard(speech, Fill(), Cream, 44);
    AddTitle(AddCard(card, At(Anchor::TopLeft, {50, 44}, {320, 88}), Navy), Fill({0, 0, 0, 8}),
             {"Tutorial", "chief_name"}, 42);
    view.stepText = AddText(card, Fill({56, 66, 56, 76}), {}, 46, Ink, Anchor::TopLeft);
    view.tapToContinueView = AddText(card, At(Anchor::BottomRight, {-50, 28}, {500, 50}),
                                     {"Tutorial", "tap_to_continue"}, 34, Teal, Anchor::Right)
                                 .Node();
    AddKeyCap(card, "Enter", Anchor::BottomRight);
    view.stepTypingTextReveal = object.Add<AnimatedTextReveal>();
    // The reveal works on the step's text, so it is set up once that label exists.
    view.stepTypingTextReveal->textMesh = view.stepText;
    view.chiefViewAnimator = object.Add<GUIChiefTutorialViewAnimator>();
    view.chiefViewAnimator->animator = object.Add<Animator>("ChiefTutorial");
    return view;
}

} // namespace Content
