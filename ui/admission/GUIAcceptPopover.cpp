/*
 * Lets the player move candidates between a row of cards and a row of slots, and reports the
 * choice when the accept button is clicked. `Init` wires the views once, `SetData` fills them for
 * one admission, and `SetActive` opens or closes the screen. A tap travels from a view's button
 * through `OnSelectButtonClicked` to `OnViewSelected`, which moves the candidate and refreshes the
 * button. The views themselves hold the selection, so `Selected` reads it back from the slots.
 */
#include "ui/admission/GUIAcceptPopover.h"

#include <utility>

#include "foundation/data/records/AcceptingPrisonerData.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIHUDViewAnimator.h"

void GUIAcceptPrisonerView::Init() {
    selectButton->OnClick += {this, &GUIAcceptPrisonerView::OnSelect};
}

// Null is a valid value and turns the view into an empty slot. The label and icon then keep their
// old values, which do not show because the content object is off.
void GUIAcceptPrisonerView::SetData(std::shared_ptr<AcceptingPrisonerData> data) {
    _data = std::move(data);
    emptyDataObject->SetActive(!_data);
    contentObject->SetActive(HaveData());
    if (!_data) return;
    nameLabel->SetText(_data->name);
    iconImage->SetSprite(_data->icon);
}

void GUIAcceptPrisonerView::OnSelect() {
    if (_data) OnSelectButtonClicked(_data, *this);
}

// Adds listeners and takes none off, so it is to be called once, and before `SetActive`, which
// needs the HUD view.
void GUIAcceptPopover::Init(GUIHUDView& hud) {
    _hud = &hud;
    for (const auto* views : {&unselectedViews, &selectedViews}) {
        for (GUIAcceptPrisonerView* view : *views) {
            view->Init();
            view->OnSelectButtonClicked += {this, &GUIAcceptPopover::OnViewSelected};
        }
    }
    acceptButton->OnClick += {this, &GUIAcceptPopover::OnDoneClicked};
}

void GUIAcceptPopover::SetData(const AcceptingPrisoners& data, int targetPrisonersCount) {
    ClearData();
    _candidates = data;
    _targetCount = targetPrisonersCount;
    // There must be a view for each candidate and for each place to fill: `at` throws when there
    // are too few. The index of a candidate is also the index of its card, which `OnViewSelected`
    // relies on.
    for (int i = 0; i < Count(data); ++i) {
        unselectedViews.at(i)->Node().SetActive(true);
        unselectedViews[i]->SetData(data[i]);
    }
    for (int i = 0; i < targetPrisonersCount; ++i) selectedViews.at(i)->Node().SetActive(true);
    UpdateAcceptButton();
}

void GUIAcceptPopover::SetActive(bool active) {
    Node().SetActive(active);
    // A popover that opens and closes over this one, a level-up, would bring the display back while it is open.
    _hud->ViewAnimator().SetHUDHeldHidden(*this, active, true);
    _hud->SetHUDHidden(active, true);
    ChangedShownState(active);
}

void GUIAcceptPopover::ClearData() {
    for (const auto* views : {&unselectedViews, &selectedViews}) {
        for (GUIAcceptPrisonerView* view : *views) {
            view->SetData(nullptr);
            view->Node().SetActive(false);
        }
    }
    _candidates.clear();
}

void GUIAcceptPopover::OnViewSelected(std::shared_ptr<AcceptingPrisonerData> candidate, GUIAcceptPrisonerView& view) {
    const auto isFreeSlot = [](const GUIAcceptPrisonerView* slot) {
        // Slots beyond the target count are empty too, but switched off. With a target of 2 and 4
        // slots, the last two must not be taken for free ones.
        return slot->Node().IsActiveSelf() && !slot->HaveData();
    };
    // A tap on a slot sends the candidate back to its own card, which has been empty since it
    // left. If B of A, B, C is picked, it goes to the first free slot, and a tap there returns it
    // to card 1. A tap on a card when the slots are full finds no destination and changes nothing.
    GUIAcceptPrisonerView* destination = Contains(selectedViews, &view)
                                             ? unselectedViews[IndexOf(_candidates, candidate)]
                                             : EnumerableExtensions::FindObjectInCollection(selectedViews, isFreeSlot);
    if (!destination) return;
    // `candidate` is a shared pointer taken by value, so it outlives the clearing of the view that
    // held it.
    view.SetData(nullptr);
    destination->SetData(std::move(candidate));
    UpdateAcceptButton();
}

// Reports the choice but does not close the screen, which stays up until `SetActive(false)`.
void GUIAcceptPopover::OnDoneClicked() {
    OnPrisonersSelected(Selected());
}

void GUIAcceptPopover::UpdateAcceptButton() {
    // Only as many slots as the target are switched on, so the count stops at the target. A target
    // of 0 enables the button at once.
    acceptButton->SetInteractable(Count(Selected()) >= _targetCount);
}

// The order is that of the slots, not of the taps. If A and B are picked, A is sent back and C is
// picked, C takes the first slot and the result is C, B.
AcceptingPrisoners GUIAcceptPopover::Selected() const {
    AcceptingPrisoners selected;
    for (const GUIAcceptPrisonerView* slot : selectedViews) {
        if (slot->HaveData()) selected.push_back(slot->Data());
    }
    return selected;
}
