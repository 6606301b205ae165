/*
 * Reads the screens that are up into plain values: their words, buttons, pictures and the points
 * where they can be tapped. The constructor collects the popovers once, and Open then goes through
 * the loading screen, an advert, the active popovers, the dialogue and the tutorial hand, in that
 * order. Each one that is up passes through Read, which gathers loose labels and buttons, and for
 * two kinds of screen the cards as well. IsDrawn is the common test of whether a person could see
 * a graphic, and TapPoint gives a point only for a control that can be pressed. The results are
 * snapshots, to be read again once the screen has changed.
 */
#include "tests/playtest/player/SightOfScreens.h"

#include <algorithm>

#include "needs/rehabilitation/minigames/MiniGameObject.h"
#include "needs/rehabilitation/minigames/RehabilitationMiniGame.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Pointers.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/AdScreen.h"
#include "player/dialogues/GUIDialogueView.h"
#include "tests/playtest/player/Controls.h"
#include "ui/GUIController.h"
#include "ui/GUIPopover.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/animators/GUITutorialHand.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/loading/GUILoadingController.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"
#include "ui/tutorial/GUIHandTutorialView.h"
#include "world/startup/GameInitializeController.h"

namespace Playtest {

namespace {

// Those that are no popover's have ids of their own.
constexpr int LoadingId = -1, AdvertId = -2, DialogueId = -3, TutorialId = -4;

// Cuts the namespaces off: "UI::GUIPopover" has its last colon at index 3, so the name starts at 4
// and reads "GUIPopover". With no colon, rfind gives npos, and adding 1 wraps to 0, which keeps
// the whole name.
std::string ClassNameOf(const Component& component) {
    const std::string name = TypeName(typeid(component));
    return name.substr(name.rfind(':') + 1);
}

/// Whether a button lies on the way from the object up to the screen.
bool IsOnButton(const SceneObject& object, const SceneObject& screen) {
    // The climb begins at the object itself and stops short of the screen, so a button on the
    // screen's own root does not count.
    for (const SceneObject* node = &object; node && node != &screen; node = node->Parent()) {
        if (node->Find<Button>()) return true;
    }
    return false;
}

// No point means that the control cannot be pressed now; PressableButtons relies on this.
std::optional<Vec2> TapPoint(const Component& control) {
    return CanPress(control) ? Pointers::PressPoint(control.Node()) : std::nullopt;
}

std::vector<std::string> WordsOn(const SceneObject& object) {
    std::vector<std::string> words;
    for (const Label* label : object.FindAllInChildren<Label>()) {
        if (IsDrawn(*label)) words.push_back(label->Text());
    }
    return words;
}

// Words, icons and the tap point are read separately, so a button can be shown and yet have no
// point to tap. It takes at least one drawn image to count as shown; words alone are not enough.
ButtonSeen Look(const Button& button) {
    ButtonSeen seen{WordsOn(button.Node()), {}, TapPoint(button)};
    for (const Image* image : button.Node().FindAllInChildren<Image>()) {
        if (!IsDrawn(*image)) continue;
        seen.isShown = true;
        // A shape made at run time has no name: it is the button's face, not a picture on it.
        if (!image->GetSprite().Name().empty()) seen.icons.push_back(image->GetSprite().Name());
    }
    // A button shrunk to almost nothing is not seen, even though its images are still drawn: at a
    // scale of 0.01 it counts as hidden, at 0.5 as shown.
    seen.isShown = seen.isShown && button.Node().WorldScale().x > 0.01f;
    // Judged by look: a button that takes no presses but does not grey out still looks enabled.
    // Whether it can really be pressed shows in its tap point.
    seen.isEnabled = button.IsInteractable() || !button.greysOut;
    return seen;
}

// Looks at the first image only; if that one is not drawn the name is empty, whatever other images
// lie below it.
std::string PictureOf(const SceneObject& object) {
    const Image* picture = object.FindInChildren<Image>();
    return picture && IsDrawn(*picture) ? picture->GetSprite().Name() : "";
}

/// The cards of the lesson on the stage, as the stage's camera shows them.
std::vector<CardSeen> LessonCards(const RehabilitationMiniGame& miniGame) {
    std::vector<CardSeen> cards;
    const Camera* camera = Camera::Current();
    for (const MiniGameObject* card : miniGame.SpawnedObjects()) {
        if (!card->Node().IsActive()) continue;
        CardSeen seen{PictureOf(card->Node()), WordsOn(card->Node())};
        const Collider* body = card->Node().FindInChildren<Collider>();
        // A point behind the camera has a z of zero or less and is no place on the screen. With no
        // collider or no camera the zero vector fails the same test, so the card is still listed
        // but has no place to tap.
        if (const Vec3 point = body && camera ? camera->WorldToScreenPoint(body->WorldCenter()) : Vec3(0); point.z > 0)
            seen.at = Vec2(point);
        seen.isPicked = card->selectedFrame && card->selectedFrame->IsActive();
        cards.push_back(std::move(seen));
    }
    return cards;
}

std::vector<CardSeen> Candidates(const GUIAcceptPopover& screen) {
    std::vector<CardSeen> cards;
    for (const GUIAcceptPrisonerView* place : screen.unselectedViews) {
        const Image& photo = *place->iconImage;
        // A place whose photo is not drawn still gets its card, with an empty picture name, so the
        // cards keep the order and number of the unselected places. None is picked, hence the
        // false.
        cards.push_back({IsDrawn(photo) ? photo.GetSprite().Name() : "", WordsOn(place->nameLabel->Node()),
                         TapPoint(*place->selectButton), false});
    }
    return cards;
}

} // namespace

// Its own alpha and the alpha its rectangle is shown with must both exceed 0.01, so a graphic
// faded out by either is unseen. An image also needs a sprite, unless it draws without one, and a
// label needs some text.
bool IsDrawn(const Graphic& graphic) {
    if (!graphic.IsActiveAndEnabled() || graphic.Alpha() <= 0.01f || graphic.Rectangle().ShownAlpha() <= 0.01f)
        return false;
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        return image->GetSprite() || image->drawsWithoutSprite;
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) return !label->Text().empty();
    return true;
}

bool ButtonSeen::Says(const std::string& text) const {
    return Contains(words, text);
}

bool ButtonSeen::Shows(const std::string& icon) const {
    return Contains(icons, icon);
}

bool ScreenSeen::Says(const std::string& text) const {
    return Contains(words, text);
}

// The pointers lead into this object's own list, so they are good only while it lives and its
// buttons stay unchanged.
std::vector<const ButtonSeen*> ScreenSeen::PressableButtons() const {
    std::vector<const ButtonSeen*> pressable;
    for (const ButtonSeen& button : buttons) {
        if (button.at) pressable.push_back(&button);
    }
    return pressable;
}

SightOfScreens::SightOfScreens(const PlayedGame& game) : _game(game) {
    const GUIController& gui = *game.root.guiController;
    for (const UI::GUIPopover* popover : Scene::FindAll<UI::GUIPopover>(Search::IncludeInactive))
        _popovers.push_back(popover);
    // These two are added by hand in case the search did not find them. The check keeps a screen
    // from entering twice, which would report it under two ids. Both must be set in the
    // controller, as Open dereferences each entry.
    for (const Component* screen : {static_cast<const Component*>(gui.rehabilitationCompletedPopover.Get()),
                                    static_cast<const Component*>(gui.acceptPrisonersPopover.Get())}) {
        if (!Contains(_popovers, screen)) _popovers.push_back(screen);
    }
}

std::vector<ScreenSeen> SightOfScreens::Open() const {
    std::vector<ScreenSeen> open;
    if (const Component* loading = GUILoadingController::Instance())
        open.push_back(Read(*loading, ScreenKind::Loading, LoadingId));
    // Only an advert stops the clock.
    if (const Component* advert = Time::Scale() == 0 ? Scene::Find<Sdk::AdScreen>() : nullptr)
        open.push_back(Read(*advert, ScreenKind::Advert, AdvertId));
    // A popover's id is its index here, from 0 up, so it stays the same from call to call and
    // cannot meet the negative ids of the other screens.
    for (int id = 0; id < Count(_popovers); ++id) {
        const Component& screen = *_popovers[id];
        if (!screen.Node().IsActive()) continue;
        ScreenKind kind = ScreenKind::Popover;
        // A popover that matches none of these four types keeps the general kind. The kind set
        // here is what lets Read cast the admission screen without checking.
        if (dynamic_cast<const GUILevelUpPopover*>(&screen)) kind = ScreenKind::LevelUp;
        if (dynamic_cast<const GUIRehabilitationGamePopover*>(&screen)) kind = ScreenKind::RehabilitationGame;
        if (dynamic_cast<const GUIRehabCompletePopover*>(&screen)) kind = ScreenKind::RehabilitationPoints;
        if (dynamic_cast<const GUIAcceptPopover*>(&screen)) kind = ScreenKind::Admission;
        open.push_back(Read(screen, kind, id));
    }
    const GUIController& gui = *_game.root.guiController;
    // The dialogue's parts stay up for a moment after the player is let go.
    if (const GUIDialogueView& dialogue = *gui.dialogueView;
        !_game.body.IsInputEnabled() && dialogue.componentsTransform->IsActive())
        open.push_back(Read(dialogue, ScreenKind::Dialogue, DialogueId));
    // The view, the hand's object and the hand's own visibility must all agree, since any one of
    // them can be off while the others are on.
    if (const GUIHandTutorialView& tutorial = gui.HandTutorial();
        tutorial.Node().IsActive() && tutorial.hand->Node().IsActive() && tutorial.hand->IsVisible())
        open.push_back(Read(tutorial, ScreenKind::TutorialHand, TutorialId));
    return open;
}

ScreenSeen SightOfScreens::Read(const Component& screen, ScreenKind kind, int id) const {
    ScreenSeen seen{kind, id, ClassNameOf(screen)};
    // For the tutorial only the hand's part of the tree is read, though the class name is still
    // that of the whole view.
    const SceneObject& node =
        kind == ScreenKind::TutorialHand ? static_cast<const GUIHandTutorialView&>(screen).hand->Node() : screen.Node();
    for (const Label* label : node.FindAllInChildren<Label>()) {
        // Words on a button are left to Look, which stores them with that button, so the screen's
        // own words hold only the loose text.
        if (IsDrawn(*label) && !IsOnButton(label->Node(), node)) seen.words.push_back(label->Text());
    }
    // Buttons that are hidden or cannot be pressed are not filtered out; their fields tell the
    // difference.
    for (const Button* button : node.FindAllInChildren<Button>()) seen.buttons.push_back(Look(*button));
    if (kind == ScreenKind::Admission) seen.cards = Candidates(static_cast<const GUIAcceptPopover&>(screen));
    if (kind == ScreenKind::RehabilitationGame) {
        // The popover can be up with no lesson on the stage; the name and the cards then stay
        // empty.
        if (const auto* miniGame = Scene::Find<RehabilitationMiniGame>()) {
            seen.miniGameName = ClassNameOf(*miniGame);
            seen.cards = LessonCards(*miniGame);
        }
    }
    return seen;
}

} // namespace Playtest
