#include "tests/playtest/player/Screens.h"

#include <algorithm>
#include <utility>

#include "foundation/settings/SettingsDataProvider.h"
#include "needs/rehabilitation/minigames/MiniGameObject.h"
#include "needs/rehabilitation/minigames/RehabilitationMiniGame.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/pictures/Sprite.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/AdScreen.h"
#include "platform/text/LocalizedString.h"
#include "player/dialogues/GUIDialogueOption.h"
#include "player/dialogues/GUIDialogueView.h"
#include "ui/GUIController.h"
#include "ui/GUIPopover.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/buildings/GUIBuildingInfoPopover.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/loading/GUILoadingController.h"
#include "ui/offers/GUIGetRewardablePopover.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/offers/GUIStatuePopover.h"
#include "ui/rehabilitation/GUIRehabCard.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"
#include "ui/tutorial/GUIHandTutorialView.h"
#include "world/startup/GameInitializeController.h"

namespace Playtest {

namespace {

/// Real seconds between two taps.
constexpr float TapInterval = 0.25f;

/// What a person makes of each lesson's task: the pictures that answer it.
const std::pair<const char*, std::vector<const char*>> Lessons[] = {
    {"collect_interview", {"👔", "💼", "📄", "⏰", "👞", "🖊"}},
    {"collect_toolbox", {"🔨", "🔧", "🔩", "📏", "🧰", "📐"}},
    {"collect_groceries", {"🍎", "🥕", "🥦", "🍅", "🍐", "🥒"}},
    {"collect_cleaning", {"🧹", "🧽", "🧼", "🧺", "🧻"}},
    {"select_temper", {"🧘", "🤝", "🎧", "🍵", "💬"}},
    {"select_living", {"🚜", "🚌", "🍳", "💈", "🔧"}},
    {"select_contraband", {"🔪", "💣", "🗡", "🧨", "🍺", "🚬"}},
    {"select_evening", {"⚽", "🏀", "🚲", "🎾", "🏓", "🏊"}},
};

/// By the lesson's description and the card's picture.
bool IsRightAnswer(const std::string& description, const MiniGameObject& card) {
    const Image* picture = card.Node().FindInChildren<Image>();
    if (!picture) return false;
    for (const auto& [lesson, answers] : Lessons) {
        if (LocalizedString("Rehabilitation", lesson).Resolve() != description) continue;
        return std::ranges::any_of(answers,
                                   [&](const char* answer) { return picture->GetSprite() == Sprite::Emoji(answer); });
    }
    return false;
}

std::vector<Button*> PressableButtons(const Component& screen) {
    std::vector<Button*> buttons = screen.Node().FindAllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !CanPress(*button); });
    return buttons;
}

} // namespace

Screens::Screens(const PlayedGame& game, Controls& controls, RandomStream& random)
    : _game(game),
      _controls(controls),
      _random(random),
      _dialogue(*game.root.guiController->dialogueView),
      _tutorial(game.root.guiController->HandTutorial()),
      _isInTutorial(!game.root.settingsDataProvider->IsTutorialCompleted()) {
    const GUIController& gui = *game.root.guiController;
    for (const UI::GUIPopover* popover : Scene::FindAll<UI::GUIPopover>(Search::IncludeInactive))
        _screens.push_back(popover);
    _screens.push_back(gui.rehabilitationCompletedPopover);
    _screens.push_back(gui.acceptPrisonersPopover);
}

const Component* Screens::Shown() const {
    if (const Component* loading = GUILoadingController::Instance()) return loading;
    // Only an advert stops the clock.
    if (const Component* advert = Time::Scale() == 0 ? Scene::Find<Sdk::AdScreen>() : nullptr) return advert;
    const Component* shown = nullptr;
    for (const Component* screen : _screens) {
        // Of several, the one in front is the one with something to press.
        if (screen->Node().IsActive() && (!shown || !PressableButtons(*screen).empty())) shown = screen;
    }
    if (shown) return shown;
    if (!_game.body.IsInputEnabled() && _dialogue.componentsTransform->IsActive()) return &_dialogue;
    return _isInTutorial ? &_tutorial : nullptr;
}

void Screens::Answer(const Component& screen) {
    if (&screen == &_tutorial) return FollowTutorial();
    const Ref<const Component> shown = screen;
    _controls.Wait(TapInterval);
    if (!shown || !screen.Node().IsActive()) return;
    if (const auto* overlay = dynamic_cast<const GUIRehabilitationGamePopover*>(&screen)) return PlayMiniGame(*overlay);
    if (isCareless && _random.Value() < 0.6f && PressAny(screen)) return;
    if (const auto* points = dynamic_cast<const GUIRehabCompletePopover*>(&screen)) return HandOutPoints(*points);
    if (const auto* candidates = dynamic_cast<const GUIAcceptPopover*>(&screen)) return ChoosePrisoners(*candidates);
    if (const Component* button = ButtonToPress(screen)) _controls.Press(*button);
}

void Screens::FollowTutorial() {
    for (const float direction : {1.0f, -1.0f}) {
        for (const double end = Time::Real() + 0.6f; Time::Real() < end; _controls.Frame()) {
            _controls.Move(_game, _game.body.Node().Forward() * direction);
        }
    }
    _controls.LetGo();
    _controls.Wait(0.3f);
    for (const double end = Time::Real() + 1.3f; Time::Real() < end; _controls.Frame())
        _controls.Turn(_game, {Time::UnscaledDelta() * 30, 0});
    _controls.LetGo();
    _isInTutorial = !_game.root.settingsDataProvider->IsTutorialCompleted();
}

void Screens::PlayMiniGame(const GUIRehabilitationGamePopover& overlay) {
    const Button& teach = *overlay.teachButton->button;
    const auto* miniGame = Scene::Find<RehabilitationMiniGame>();
    if (!miniGame || _controls.Press(teach)) return;
    const std::string description = overlay.DescriptionPanel().descriptionLabel->Text();
    MiniGameObjects choices = miniGame->SpawnedObjects();
    std::erase_if(choices, [&](const MiniGameObject* card) {
        return card->Status() != MiniGameObjectStatus::None || (!isCareless && !IsRightAnswer(description, *card));
    });
    if (choices.empty() || teach.IsInteractable()) return;
    const Vec3 point = choices[_random.Range(0, Count(choices))]->Node().FindInChildren<Collider>()->WorldCenter();
    _controls.Tap(Vec2(Camera::Current()->WorldToScreenPoint(point)));
}

void Screens::HandOutPoints(const GUIRehabCompletePopover& screen) {
    if (_controls.Press(*screen.completeButton)) return;
    // All to one at a time, so that somebody gets out.
    for (const GUIRehabCard* card : screen.cards) {
        if (_controls.Press(*card->assignButton)) return;
    }
}

void Screens::ChoosePrisoners(const GUIAcceptPopover& screen) {
    if (_controls.Press(*screen.acceptButton)) return;
    _controls.Press(*screen.unselectedViews[_random.Range(0, Count(screen.unselectedViews))]->selectButton);
}

const Component* Screens::ButtonToPress(const Component& screen) {
    if (const auto* advert = dynamic_cast<const Sdk::AdScreen*>(&screen)) return advert->finishButton;
    if (const auto* purchase = dynamic_cast<const GUIBuildingInfoPopover*>(&screen)) return purchase->yesButton;
    if (const auto* summary = dynamic_cast<const GUIDayCompletedPopover*>(&screen)) return summary->continueButton;
    if (const auto* offer = dynamic_cast<const GUIGetRewardablePopover*>(&screen)) {
        return IsTimeForAdvert(screen) ? offer->confirmButton.Get() : offer->exitButton.Get();
    }
    if (const auto* defeat = dynamic_cast<const GUIDefeatPopover*>(&screen)) {
        return IsTimeForAdvert(screen) ? defeat->recoverButton.Get() : defeat->defeatButton.Get();
    }
    if (const auto* levelUp = dynamic_cast<const GUILevelUpPopover*>(&screen)) {
        if (CanPress(*levelUp->claim2xButton) && IsTimeForAdvert(screen)) return levelUp->claim2xButton;
        return CanPress(*levelUp->claimButton) ? levelUp->claimButton.Get() : levelUp->claimTransparentButton.Get();
    }
    if (&screen == &_dialogue) {
        for (const Ref<GUIDialogueOption>& answer : _dialogue.Options()) {
            if (answer->optionLocalized->Text() == LocalizedString("People", "offerYes").Resolve())
                return answer->Node().FindInChildren<Button>();
        }
        return _dialogue.closeButton->Node().FindInChildren<Button>();
    }
    if (const auto* card = screen.Node().FindInChildren<GUIProductCardView>(); card && IsTimeForAdvert(screen))
        return card->rewardableAdButton;
    for (const GUIStatueCard* card : screen.Node().FindAllInChildren<GUIStatueCard>()) {
        if (CanPress(*card->purchaseStatueButton) && IsTimeForAdvert(screen)) return card->purchaseStatueButton;
    }
    const SceneObject* close = screen.Node().FindDescendant("Close");
    return close ? close->Find<Button>() : nullptr;
}

bool Screens::IsTimeForAdvert(const Component& screen) {
    double& nextTime = _nextAdvertTimes[TypeName(typeid(screen))];
    if (Time::Now() < nextTime) return false;
    nextTime = Time::Now() + 600;
    return true;
}

bool Screens::PressAny(const Component& screen) {
    const std::vector<Button*> buttons = PressableButtons(screen);
    return !buttons.empty() && _controls.Press(*buttons[_random.Range(0, Count(buttons))]);
}

} // namespace Playtest
