/*
 * Runs the handing out of points, with `_pointsCount` as the store of those left. `SetData` fills
 * the cards and locks the screen, and `CollectResources` flies the points in and unlocks it. From
 * then on a card's click changes the store and is passed on as an event. Updating the card and the
 * done button after a click is left to the listeners of that event.
 */
#include "ui/rehabilitation/GUIRehabCompletePopover.h"

#include "characters/prisoner/Prisoner.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Label.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"

void GUIRehabCompletePopover::Init(PrisonerSpriteProvider& spriteProvider, GameObjectPool& pool, GUIHUDView& hud) {
    _spriteProvider = &spriteProvider;
    _hud = &hud;
    resourcesAnimator->Init(*resourcesContainer, pool);
    const auto finish = [this] {
        // What has been handed out is about to be saved.
        canvasGroup->SetInteractable(false);
        OnDone();
    };
    completeButton->OnClick += {this, finish};
    for (GUIRehabCard* card : cards) {
        card->Init();
        // Cards stay hidden until `SetData` finds a prisoner for them.
        card->Node().SetActive(false);
        card->OnAssign += {this, &GUIRehabCompletePopover::OnAssign};
        card->OnReset += {this, &GUIRehabCompletePopover::OnReset};
    }
}

void GUIRehabCompletePopover::SetActive(bool isActive) {
    Node().SetActive(isActive);
    // The HUD is hidden while this screen is on. `Init` must have run, as it supplies the HUD.
    _hud->SetHUDHidden(isActive, true);
    ChangedShownState(isActive);
}

void GUIRehabCompletePopover::SetData(const std::vector<Ref<Prisoner>>& prisoners, int maxPointsForPrisoner) {
    // Keeps clicks out while the count is still growing; the `open` step of `CollectResources`
    // lifts this.
    canvasGroup->SetInteractable(false);
    SetPointsCount(0);
    for (int i = 0; i < Count(cards); ++i) {
        const bool isUsed = i < Count(prisoners);
        cards[i]->Node().SetActive(isUsed);
        if (isUsed)
            cards[i]->SetData(*prisoners[i], _spriteProvider->GetPrisonerIcon(*prisoners[i]), maxPointsForPrisoner);
    }
    SetDoneButtonActive(false);
}

void GUIRehabCompletePopover::CollectResources(const RectTransform& container, int count, Callback<> onLanded) {
    const auto receive = [this](int share) {
        SetPointsCount(_pointsCount + share);
        punchAnimator->Play();
    };
    const auto open = [this, count] {
        // Sets the full count outright, whatever the shares have added up to by then.
        SetPointsCount(count);
        canvasGroup->SetInteractable(true);
        // With no points earned, or every shown prisoner ready, the player can finish straight
        // away.
        SetDoneButtonActive(IsPointsAssigned());
    };
    resourcesAnimator->Animate(container, count, {}, {this, receive}, std::move(onLanded), {this, open});
}

void GUIRehabCompletePopover::SetDoneButtonActive(bool isActive) {
    completeButton->SetInteractable(isActive);
}

bool GUIRehabCompletePopover::IsPointsAssigned() const {
    const auto canTakeMore = [](const GUIRehabCard* card) {
        return card->Node().IsActiveSelf() && !card->ReadyForRelease();
    };
    // Hidden cards are not counted, or an empty seat would keep the player from finishing while
    // points remain.
    return _pointsCount == 0 || std::ranges::none_of(cards, canTakeMore);
}

void GUIRehabCompletePopover::SetPointsCount(int count) {
    _pointsCount = count;
    rehabilitationPoints->SetNumber(count);
}

void GUIRehabCompletePopover::OnAssign(GUIRehabCard& card, Prisoner& prisoner) {
    // With nothing left to give, the click is dropped and listeners are not told.
    if (_pointsCount == 0) return;
    // The store changes before the event, so a listener that asks `IsPointsAssigned` gets the new
    // answer: giving the last point makes it true.
    SetPointsCount(_pointsCount - 1);
    OnRehabilitationPointAssigned(card, prisoner);
}

void GUIRehabCompletePopover::OnReset(GUIRehabCard& card, Prisoner& prisoner, int points) {
    // Returns the card's points to the store first, for the same reason: 1 left and 2 taken back
    // make 3.
    SetPointsCount(_pointsCount + points);
    OnRehabilitationPointsReset(card, prisoner, points);
}
